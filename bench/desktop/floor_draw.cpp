// Prepares a draw list's pictures once, then copies them each frame on whole pixels.
#include "bench/desktop/floor_draw.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

// Clamping first keeps the cast within a byte, and adding a half rounds to nearest: 0.5 becomes
// 128, and 1 stays 255.
Uint8 Channel(float c) { return static_cast<Uint8>(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); }

// Whole pixels as the game places pictures: the corner cut toward zero, the size rounded.
SDL_Rect Whole(const eng::Rect& r) {
    // A float beyond int's range must not be cast, so the value is limited first. The cast drops
    // the fraction: 10.9 gives 10 and -2.7 gives -2.
    auto cut = [](float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); };
    return {cut(r.x), cut(r.y), std::max(1, cut(std::round(r.w))),
            std::max(1, cut(std::round(r.h)))};
}

}  // namespace

// Does not throw when SDL fails to make the window or renderer: the pointers stay null, and
// prepare() reports it by returning false.
FloorDraw::FloorDraw(int width, int height, const std::filesystem::path& assets)
    : fonts_(assets / "fonts") {
    window_.reset(SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_HIDDEN));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (renderer_) {
        art_ = std::make_unique<eng::sdl::ArtCache>(renderer_.get(), assets / "art", warnings_);
        text_ = std::make_unique<eng::sdl::SdlText>(fonts_, warnings_);
    }
}

// Textures must go before the renderer they were made with. The blits merely point at them, so
// they are dropped first; renderer_ and window_ follow when the members are destroyed.
FloorDraw::~FloorDraw() {
    blits_.clear();
    owned_.clear();
    art_.reset();
}

// Walks the commands in order and turns each visible one into blits with a finished texture, a
// pixel rectangle and a clip index, leaving draw() no layout or rasterising to do. A picture that
// cannot be made is left out, and the result is still true.
bool FloorDraw::prepare(const eng::DrawList& list) {
    if (!renderer_) return false;
    blits_.clear();
    clips_.clear();
    clear_ = {Channel(list.clearColor.r), Channel(list.clearColor.g), Channel(list.clearColor.b),
              255};
    // Each entry is already cut to the one below it, so the top alone is the clip in force.
    std::vector<eng::Rect> stack;
    auto clipIndex = [&] {
        if (stack.empty()) return -1;
        const eng::Rect& c = stack.back();
        // Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5 spans 10
        // to 16, six pixels.
        const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
        const int x1 = static_cast<int>(std::ceil(c.x + c.w));
        const int y1 = static_cast<int>(std::ceil(c.y + c.h));
        clips_.push_back({x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)});
        return static_cast<int>(clips_.size()) - 1;
    };
    int clip = -1;
    for (const eng::DrawCommand& cmd : list.commands) {
        using Kind = eng::DrawCommand::Kind;
        if (cmd.kind == Kind::PushClip) {
            eng::Rect r = cmd.rect;
            if (!stack.empty()) {
                const eng::Rect& c = stack.back();
                const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
                const float x1 = std::min(r.x + r.w, c.x + c.w);
                const float y1 = std::min(r.y + r.h, c.y + c.h);
                // Clips that do not overlap give a size of zero, not a negative one; commands
                // under such a clip are skipped below.
                r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
            }
            stack.push_back(r);
            clip = clipIndex();
            continue;
        }
        if (cmd.kind == Kind::PopClip) {
            // A pop without a matching push is ignored. Once the stack is empty, clipIndex gives
            // -1, no clip.
            if (!stack.empty()) stack.pop_back();
            clip = clipIndex();
            continue;
        }
        if (cmd.color.a <= 0 || (!stack.empty() && (stack.back().w <= 0 || stack.back().h <= 0)))
            continue;
        const SDL_Color color{Channel(cmd.color.r), Channel(cmd.color.g), Channel(cmd.color.b),
                              Channel(cmd.color.a)};
        if (cmd.kind == Kind::Image) {
            // A negative size describes the same area from its other edge: x 50 with width -20
            // becomes x 30 with width 20.
            const SDL_Rect at = Whole({std::min(cmd.rect.x, cmd.rect.x + cmd.rect.w),
                                       std::min(cmd.rect.y, cmd.rect.y + cmd.rect.h),
                                       std::abs(cmd.rect.w), std::abs(cmd.rect.h)});
            // A corner radius under half a pixel counts as square, so the rectangle needs no
            // texture and is marked by a null one.
            if (cmd.art.empty() && cmd.cornerRadius < 0.5f) {
                blits_.push_back({nullptr, at, color, color.a < 255, clip});
                continue;
            }
            // The same pixels as the game's: colours, and the opacity of plain rectangles, in
            // the raster.
            const auto w = static_cast<float>(at.w), h = static_cast<float>(at.h);
            const uint32_t rgb = uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
            const bool plain = cmd.art.empty();
            const eng::sdl::Art art =
                plain ? art_->plain(w, h, cmd.cornerRadius, uint32_t{color.a} << 24 | rgb)
                      : art_->image(cmd.art, w, h, 0xff000000u | rgb);
            if (!art) continue;
            // Opacity must be applied once. A plain shape has it in its pixels already, so it is
            // copied at 255; an image is rastered with full alpha and gets the colour's alpha at
            // the copy.
            const Uint8 alpha = plain ? Uint8{255} : color.a;
            blits_.push_back(
                {art.texture, at, {255, 255, 255, alpha}, !art.opaque || alpha < 255, clip});
            continue;
        }
        // Text: each line rendered in its colour beforehand, placed as the game places it.
        if (cmd.text.empty()) continue;
        const int px = std::clamp(static_cast<int>(std::lround(cmd.fontSize)), 1, 1000);
        const auto file = fonts_ / (cmd.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        TTF_Font* f = TTF_OpenFont(file.c_str(), px);
        if (!f) continue;
        // Hands the font to fontsOpen_, which closes it later; f stays usable for the rows below.
        fontsOpen_.emplace_back(f);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        const auto rows = text_->lines(cmd.text, cmd.fontSize, cmd.bold, cmd.wrap ? cmd.rect.w : 0);
        const int skip = TTF_FontLineSkip(f);
        // Line skips between the rows plus one font height: three rows with skip 20 and height 19
        // make 59. The block is then centred vertically in the rectangle.
        const int total = static_cast<int>(rows.size() - 1) * skip + TTF_FontHeight(f);
        const int top = static_cast<int>(std::lround(cmd.rect.y + (cmd.rect.h - total) / 2));
        for (size_t i = 0; i < rows.size(); ++i) {
            // An empty row makes no picture but keeps its space, because the y of later rows comes
            // from i.
            if (rows[i].empty()) continue;
            eng::sdl::SurfacePtr s{TTF_RenderUTF8_Blended(f, rows[i].c_str(), color)};
            if (!s) continue;
            owned_.emplace_back(SDL_CreateTextureFromSurface(renderer_.get(), s.get()));
            SDL_Texture* t = owned_.back().get();
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            float x = cmd.rect.x;
            // A row wider than its rectangle sticks out equally on both sides: 140 in 100 starts
            // 20 pixels to the left.
            if (cmd.align == eng::DrawCommand::Align::Center) x += (cmd.rect.w - s->w) / 2;
            if (cmd.align == eng::DrawCommand::Align::Right) x += cmd.rect.w - s->w;
            blits_.push_back(
                {t,
                 {static_cast<int>(std::lround(x)), top + static_cast<int>(i) * skip, s->w, s->h},
                 {255, 255, 255, 255},
                 true,
                 clip});
        }
    }
    return true;
}

// Replays the blits in list order, so later pictures cover earlier ones. Needs a prepare() that
// returned true, as the renderer is not tested here.
void FloorDraw::draw() {
    SDL_Renderer* r = renderer_.get();
    // The last clip of the previous draw is still set on the renderer; removing it makes the
    // starting index of -1 true.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(r);
    int clip = -1;
    for (const Blit& b : blits_) {
        if (b.clip != clip) {
            clip = b.clip;
            SDL_RenderSetClipRect(r, clip < 0 ? nullptr : &clips_[static_cast<size_t>(clip)]);
        }
        if (!b.texture) {
            SDL_SetRenderDrawColor(r, b.color.r, b.color.g, b.color.b, b.color.a);
            SDL_RenderFillRect(r, &b.rect);
            continue;
        }
        // Blend mode and alpha are state of the texture, which several blits may share, so both
        // are set before each copy.
        SDL_SetTextureBlendMode(b.texture, b.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(b.texture, b.color.a);
        SDL_RenderCopy(r, b.texture, nullptr, &b.rect);
    }
    SDL_RenderPresent(r);
}

}  // namespace bench
