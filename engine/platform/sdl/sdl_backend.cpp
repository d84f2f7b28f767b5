// The desktop backend: events in, draw list out, screenshots of the last frame.
#include "engine/platform/sdl/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/sdl/png_writer.h"
#include "engine/platform/sdl/sdl_art.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/platform/sdl/sdl_session.h"
#include "engine/platform/sdl/sdl_text.h"
#include "engine/platform/sdl/url_opener.h"

namespace eng {

namespace {

Uint8 channel(float c) { return static_cast<Uint8>(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); }

// A coordinate cut to whole pixels toward zero, as SDL does, kept in range.
int whole(float v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1e9f, 1e9f)); }

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

std::filesystem::path SdlBackend::defaultArtCache() { return sdl::ArtStore::defaultFolder(); }

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlOptions& options, std::string& error) {
    auto session = sdl::Session::start(options, error);
    if (!session) return nullptr;
    return std::make_unique<SdlBackend>(Token{}, options, std::move(session));
}

SdlBackend::SdlBackend(Token, const SdlOptions& options, std::unique_ptr<sdl::Session> session)
    : options_(options),
      session_(std::move(session)),
      warnings_(std::make_unique<sdl::Warnings>()),
      art_(std::make_unique<sdl::ArtCache>(session_->renderer.get(), options.assets / "art",
                                           *warnings_,
                                           sdl::ArtStore(options.artCache, options.artSeed))),
      text_(std::make_unique<sdl::SdlText>(options.assets / "fonts", *warnings_, options.artCache,
                                           options.artSeed)),
      audio_(std::make_unique<sdl::SdlAudio>(
          options.assets / "audio", *warnings_,
          sdl::SdlAudio::Options{options.mixer, options.soundAfterFirstFrame})),
      input_(std::make_unique<sdl::SdlInput>()),
      opener_(std::make_unique<sdl::UrlOpener>(options.urlOpener)),
      start_(SDL_GetPerformanceCounter()) {}

SdlBackend::~SdlBackend() {
    if (!options_.endsWithProgram) return;
    audio_->leaveOpen();
    session_->keepAudio = true;
}

ScreenInfo SdlBackend::screen() const {
    ScreenInfo info;
    int w = 0, h = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(session_->renderer.get(), &w, &h);
    SDL_GetWindowSize(session_->window.get(), &ww, &wh);
    info.width = w;
    info.height = h;
    info.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    // One window unit is one phone point; a scaling display has more pixels per unit.
    info.dpi = ww > 0 ? 160.f * static_cast<float>(w) / static_cast<float>(ww) : 160.f;
    return info;
}

void SdlBackend::pollInput(InputBatch& out) {
    opener_->reap();
    int w = 0, h = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(session_->renderer.get(), &w, &h);
    SDL_GetWindowSize(session_->window.get(), &ww, &wh);
    Vec2 output{static_cast<float>(w), static_cast<float>(h)};
    Vec2 scale{ww > 0 ? output.x / static_cast<float>(ww) : 1.f,
               wh > 0 ? output.y / static_cast<float>(wh) : 1.f};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            art_->clear();
            text_->clear();
            redraw_ = true;
        }
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            redraw_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SDL_GetRendererOutputSize(session_->renderer.get(), &w, &h);
            SDL_GetWindowSize(session_->window.get(), &ww, &wh);
            output = {static_cast<float>(w), static_cast<float>(h)};
            scale = {ww > 0 ? output.x / static_cast<float>(ww) : 1.f,
                     wh > 0 ? output.y / static_cast<float>(wh) : 1.f};
        }
        input_->handle(e, out, scale, output);
    }
    out.text += std::exchange(pasted_, {});
}

void SdlBackend::applyClip() {
    SDL_Renderer* r = session_->renderer.get();
    clipEmpty_ = false;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    Rect c = clips_.back();
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.x + c.w)), y1 = static_cast<int>(std::ceil(c.y + c.h));
    // An empty clip hides everything; SDL would read a zero-sized one as "no clip".
    clipEmpty_ = c.w <= 0 || c.h <= 0;
    SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(r, &rect);
}

void SdlBackend::drawImage(const DrawCommand& cmd) {
    if (cmd.color.a <= 0 || cmd.rect.w == 0 || cmd.rect.h == 0) return;
    // A negative size mirrors the art, as a negative scale does.
    int flip =
        (cmd.rect.w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (cmd.rect.h < 0 ? SDL_FLIP_VERTICAL : 0);
    const float fx = cmd.rect.w < 0 ? cmd.rect.x + cmd.rect.w : cmd.rect.x;
    const float fy = cmd.rect.h < 0 ? cmd.rect.y + cmd.rect.h : cmd.rect.y;
    const float fw = std::abs(cmd.rect.w), fh = std::abs(cmd.rect.h);
    SDL_Renderer* r = session_->renderer.get();
    const Uint8 red = channel(cmd.color.r), green = channel(cmd.color.g),
                blue = channel(cmd.color.b), alpha = channel(cmd.color.a);
    if (cmd.rotation != 0) {
        // Turned art keeps its fractional place: SDL turns clockwise on a y-down screen; ours is
        // counter-clockwise.
        const SDL_FRect dst{fx, fy, fw, fh};
        const sdl::Art art =
            cmd.art.empty() ? art_->plain(fw, fh, cmd.cornerRadius) : art_->image(cmd.art, fw, fh);
        if (!art) return;
        SDL_SetTextureBlendMode(art.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(art.texture, red, green, blue);
        SDL_SetTextureAlphaMod(art.texture, alpha);
        SDL_RenderCopyExF(r, art.texture, nullptr, &dst, -cmd.rotation, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // The top-left corner where SDL would put the fractional rectangle (it cuts toward zero) and
    // the size rounded, as the art is rasterised: the copy needs no scaling.
    const SDL_Rect dst{whole(fx), whole(fy), std::max(1, whole(std::round(fw))),
                       std::max(1, whole(std::round(fh)))};
    if (cmd.art.empty() && cmd.cornerRadius < 0.5f) {
        // A plain square rectangle is a fill, the cheapest thing to draw.
        SDL_SetRenderDrawColor(r, red, green, blue, alpha);
        if (alpha == 255) {
            // Opaque: written without blending, which the software renderer does pixel by pixel.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(r, &dst);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderFillRect(r, &dst);
        }
        return;
    }
    if (cmd.art.empty() && alpha == 255 && flip == 0 &&
        drawRounded(dst, cmd.cornerRadius, red, green, blue))
        return;
    // Colours go into the raster. So does the opacity of plain rectangles, which are quick to
    // fill again when it changes; art keeps its opacity apart, since fades change it every frame.
    const bool plain = cmd.art.empty();
    const uint32_t rgb = uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
    const uint32_t tint = uint32_t{plain ? alpha : Uint8{255}} << 24 | rgb;
    const auto w = static_cast<float>(dst.w), h = static_cast<float>(dst.h);
    const sdl::Art art =
        plain ? art_->plain(w, h, cmd.cornerRadius, tint) : art_->image(cmd.art, w, h, tint);
    if (!art) return;
    SDL_Texture* texture = art.texture;
    // Without modulation, and for opaque art without blending either, the software renderer
    // takes its plain copies, which are far faster.
    const Uint8 alphaMod = art.tinted && plain ? Uint8{255} : alpha;
    SDL_SetTextureBlendMode(
        texture, art.opaque && alphaMod == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (art.tinted)
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    else
        SDL_SetTextureColorMod(texture, red, green, blue);
    SDL_SetTextureAlphaMod(texture, alphaMod);
    if (flip == 0)
        SDL_RenderCopy(r, texture, nullptr, &dst);
    else
        SDL_RenderCopyEx(r, texture, nullptr, &dst, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
}

bool SdlBackend::drawRounded(const SDL_Rect& dst, float radius, uint8_t red, uint8_t green,
                             uint8_t blue) {
    const int side = std::min(dst.w, dst.h);
    const float r = std::clamp(radius, 0.f, static_cast<float>(side) / 2);
    const int q = static_cast<int>(std::lround(r));
    // A radius of half a pixel more than fits leaves corners that are not quarter circles.
    if (q < 1 || 2 * q > side) return false;
    const uint32_t tint = uint32_t{0xff000000} | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
    const sdl::Art corners = art_->plainExact(2 * q, 2 * q, q, tint);
    if (!corners) return false;
    SDL_Renderer* rd = session_->renderer.get();
    SDL_Texture* texture = corners.texture;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (corners.tinted)
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    else
        SDL_SetTextureColorMod(texture, red, green, blue);
    SDL_SetTextureAlphaMod(texture, 255);
    const int right = dst.x + dst.w - q, bottom = dst.y + dst.h - q;
    const SDL_Rect from[4] = {{0, 0, q, q}, {q, 0, q, q}, {0, q, q, q}, {q, q, q, q}};
    const SDL_Rect to[4] = {
        {dst.x, dst.y, q, q}, {right, dst.y, q, q}, {dst.x, bottom, q, q}, {right, bottom, q, q}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(rd, texture, &from[i], &to[i]);
    // The rest is opaque colour: the bands between the corners and the middle, written without
    // blending (the software renderer's blended fill works pixel by pixel even when opaque).
    SDL_SetRenderDrawColor(rd, red, green, blue, 255);
    SDL_SetRenderDrawBlendMode(rd, SDL_BLENDMODE_NONE);
    const SDL_Rect fills[3] = {{dst.x + q, dst.y, dst.w - 2 * q, q},
                               {dst.x, dst.y + q, dst.w, dst.h - 2 * q},
                               {dst.x + q, bottom, dst.w - 2 * q, q}};
    for (const SDL_Rect& f : fills)
        if (f.w > 0 && f.h > 0) SDL_RenderFillRect(rd, &f);
    SDL_SetRenderDrawBlendMode(rd, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlBackend::draw(const DrawList& list) {
    SDL_Renderer* r = session_->renderer.get();
    clips_.clear();
    applyClip();
    const Color& bg = list.clearColor;
    SDL_SetRenderDrawColor(r, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(r);
    for (const DrawCommand& cmd : list.commands) {
        switch (cmd.kind) {
            case DrawCommand::Kind::Image:
                if (!clipEmpty_) drawImage(cmd);
                break;
            case DrawCommand::Kind::Text:
                if (!clipEmpty_ && cmd.color.a > 0) text_->draw(r, cmd);
                break;
            case DrawCommand::Kind::PushClip:
                clips_.push_back(clips_.empty() ? cmd.rect : intersect(clips_.back(), cmd.rect));
                applyClip();
                break;
            case DrawCommand::Kind::PopClip:
                if (!clips_.empty()) clips_.pop_back();
                applyClip();
                break;
        }
    }
    clips_.clear();
    applyClip();
}

void SdlBackend::present(const DrawList& list) {
    // A frame that shows exactly what is on screen already costs nothing to keep: the window
    // holds the last picture until it is exposed or resized.
    if (!redraw_ && frames_ > 0 && list == last_) {
        ++skipped_;
    } else {
        redraw_ = false;
        draw(list);
        SDL_RenderPresent(session_->renderer.get());
        if (frames_ == 0 && options_.onFirstPresent) options_.onFirstPresent();
        art_->endFrame();
        text_->endFrame();
        last_ = list;
        ++frames_;
    }
    // Sound the game asked about is made ready once the first frame is out, a clip a frame.
    audio_->afterFrame(frames_ + skipped_);
}

bool SdlBackend::readPixels(std::vector<uint32_t>& out, int& width, int& height) {
    // What was presented is gone from the back buffer, so the last frame is drawn again.
    draw(last_);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(session_->renderer.get(), &w, &h) != 0 || w <= 0 || h <= 0)
        return false;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(session_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                             pixels.data(), w * 4) != 0)
        return false;
    out = std::move(pixels);
    width = w;
    height = h;
    return true;
}

bool SdlBackend::screenshot(const std::filesystem::path& file) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!readPixels(pixels, w, h)) return false;
    const sdl::VectorLib* lib = art_->vectorLib();
    return lib && sdl::writePng(*lib, file, std::move(pixels), w, h);
}

AudioDevice& SdlBackend::audio() { return *audio_; }
TextMetrics& SdlBackend::text() { return *text_; }
void SdlBackend::openUrl(const std::string& url) { opener_->open(url); }
std::string SdlBackend::platformName() const { return SDL_GetPlatform(); }

double SdlBackend::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::vector<std::string> SdlBackend::takeWarnings() { return warnings_->take(); }

SdlStats SdlBackend::stats() const {
    SdlStats s;
    s.artRasterised = art_->rasterised();
    s.artFromStore = art_->fromStore();
    s.textRendered = text_->rendered();
    s.textFromStore = text_->fromStore();
    s.fontsOpened = text_->fontsOpened();
    s.artCached = art_->cached();
    s.artBytes = art_->bytes();
    s.textCached = text_->cached();
    s.framesPresented = frames_;
    return s;
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(session_->renderer.get(), &info) != 0) return "";
    return info.name;
}

bool SdlBackend::vsync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(session_->renderer.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

SDL_Window* SdlBackend::window() const { return session_->window.get(); }

bool SdlBackend::mixerLoaded() const { return audio_->mixerLoaded(); }

void SdlBackend::requestPaste() { pasted_ += sdl::SdlInput::clipboardLine(); }

bool SdlBackend::copyText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace eng
