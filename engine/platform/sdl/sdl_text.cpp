// Fonts opened once per pixel size from memory, word wrapping, and a cache of rendered lines.
#include "engine/platform/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

// Above `over` entries, drops the least recently used ones not used this frame until `target`
// are left.
template <class Cache>
void dropLeastRecent(Cache& cache, size_t over, size_t target, uint64_t frame) {
    if (cache.size() <= over) return;
    std::vector<typename Cache::iterator> old;
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->second.lastUsed < frame) old.push_back(it);
    std::sort(old.begin(), old.end(),
              [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (cache.size() <= target) break;
        cache.erase(it);
    }
}
}  // namespace

SdlText::SdlText(const std::filesystem::path& fontDir, Warnings& warnings) {
    faces_[0].data = MappedFile::open(fontDir / "DejaVuSans.ttf");
    faces_[1].data = MappedFile::open(fontDir / "DejaVuSans-Bold.ttf");
    if (!faces_[0].data) warnings.once("missing font " + (fontDir / "DejaVuSans.ttf").string());
    if (!faces_[1].data) {
        warnings.once("missing font " + (fontDir / "DejaVuSans-Bold.ttf").string());
        faces_[1].data = faces_[0].data;
        faces_[1].synthesiseBold = true;
    }
}

TTF_Font* SdlText::font(bool bold, float fontSize, float& scale) {
    int px = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 1000);
    scale = fontSize > 0 ? fontSize / static_cast<float>(px) : 1.f;
    auto key = std::make_pair(bold, px);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font.get();
    }
    const Face& face = faces_[bold ? 1 : 0];
    FontPtr f;
    if (face.data) {
        // The RWops is closed with the font; the mapping stays ours and outlives every font.
        SDL_RWops* rw = SDL_RWFromConstMem(face.data->data(), static_cast<int>(face.data->size()));
        f.reset(TTF_OpenFontRW(rw, 1, px));
        if (f && face.synthesiseBold) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
        if (f) TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    }
    return fonts_.emplace(key, CachedFont{std::move(f), frame_}).first->second.font.get();
}

float SdlText::width(TTF_Font* f, const std::string& text) const {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

Vec2 SdlText::measure(std::string_view text, float fontSize, bool bold) {
    float scale = 1;
    TTF_Font* f = font(bold, fontSize, scale);
    // With no font at all, a rough guess keeps layout going.
    if (!f) return {0.55f * fontSize * static_cast<float>(text.size()), 1.2f * fontSize};
    return {width(f, std::string(text)) * scale, static_cast<float>(TTF_FontHeight(f)) * scale};
}

std::vector<std::string> SdlText::lines(std::string_view text, float fontSize, bool bold,
                                        float wrapWidth) {
    float scale = 1;
    TTF_Font* f = font(bold, fontSize, scale);
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view para =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!f || !(wrapWidth > 0)) {
            out.emplace_back(para);
        } else {
            // Greedy word wrap; a word wider than the box keeps a line of its own.
            std::string line;
            size_t i = 0;
            bool any = false;
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                if (sp == std::string_view::npos) sp = para.size();
                std::string word(para.substr(i, sp - i));
                std::string candidate = line.empty() && !any ? word : line + " " + word;
                if (!line.empty() && width(f, candidate) * scale > wrapWidth) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                any = true;
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

const std::vector<std::string>& SdlText::layout(const DrawCommand& cmd) {
    const float wrap = cmd.wrap ? cmd.rect.w : 0;
    LayoutKey key{cmd.text, cmd.fontSize, cmd.bold, wrap};
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_.emplace(std::move(key), Layout{lines(cmd.text, cmd.fontSize, cmd.bold, wrap)})
                 .first;
    it->second.lastUsed = frame_;
    return it->second.lines;
}

const SdlText::Run* SdlText::run(SDL_Renderer* renderer, TTF_Font* f, bool bold, int px,
                                 uint32_t color, const std::string& text) {
    RunKey key{bold, px, color, text};
    if (auto it = runs_.find(key); it != runs_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    const SDL_Color fg{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                       static_cast<Uint8>(color), 255};
    SurfacePtr surface{TTF_RenderUTF8_Blended(f, text.c_str(), fg)};
    if (!surface) return nullptr;
    TexturePtr texture{SDL_CreateTextureFromSurface(renderer, surface.get())};
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++rendered_;
    Run& r = runs_[std::move(key)];
    r = Run{std::move(texture), surface->w, surface->h, frame_};
    return &r;
}

void SdlText::draw(SDL_Renderer* renderer, const DrawCommand& cmd) {
    float scale = 1;
    TTF_Font* f = font(cmd.bold, cmd.fontSize, scale);
    if (!f || cmd.text.empty()) return;
    int px = std::clamp(static_cast<int>(std::lround(cmd.fontSize)), 1, 1000);
    const std::vector<std::string>& rows = layout(cmd);
    float lineSkip = static_cast<float>(TTF_FontLineSkip(f)) * scale;
    float height = static_cast<float>(TTF_FontHeight(f)) * scale;
    float total = static_cast<float>(rows.size() - 1) * lineSkip + height;
    float top = cmd.rect.y + (cmd.rect.h - total) / 2;
    Vec2 centre = cmd.rect.center();
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); };
    const uint32_t color = uint32_t{channel(cmd.color.r)} << 16 |
                           uint32_t{channel(cmd.color.g)} << 8 | channel(cmd.color.b);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].empty()) continue;
        const Run* r = run(renderer, f, cmd.bold, px, color, rows[i]);
        if (!r) continue;
        float w = static_cast<float>(r->w) * scale, h = static_cast<float>(r->h) * scale;
        float x = cmd.rect.x;
        if (cmd.align == DrawCommand::Align::Center) x += (cmd.rect.w - w) / 2;
        if (cmd.align == DrawCommand::Align::Right) x += cmd.rect.w - w;
        float y = top + static_cast<float>(i) * lineSkip;
        SDL_SetTextureAlphaMod(r->texture.get(), channel(cmd.color.a));
        if (cmd.rotation == 0 && scale == 1) {
            // Whole pixels keep unrotated, unscaled glyphs crisp, and copy fastest.
            const SDL_Rect dst{static_cast<int>(std::round(x)), static_cast<int>(std::round(y)),
                               r->w, r->h};
            SDL_RenderCopy(renderer, r->texture.get(), nullptr, &dst);
            continue;
        }
        if (cmd.rotation == 0) x = std::round(x), y = std::round(y);
        SDL_FRect dst{x, y, w, h};
        SDL_FPoint pivot{centre.x - x, centre.y - y};
        SDL_RenderCopyExF(renderer, r->texture.get(), nullptr, &dst, -cmd.rotation, &pivot,
                          SDL_FLIP_NONE);
    }
}

void SdlText::endFrame() {
    if (layouts_.size() > maxRuns_)
        std::erase_if(layouts_, [&](const auto& e) { return e.second.lastUsed < frame_; });
    dropLeastRecent(fonts_, maxFonts_, maxFonts_, frame_);
    dropLeastRecent(runs_, maxRuns_, maxRuns_ * 3 / 4, frame_);
    ++frame_;
}

}  // namespace eng::sdl
