// The desktop backend: an SDL2 window and renderer, SVG art, SDL2_ttf text, SDL2_mixer audio.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;

namespace eng::sdl {
class ArtCache;
class SdlText;
class SdlAudio;
class SdlInput;
class UrlOpener;
class Warnings;
struct Session;
}  // namespace eng::sdl

namespace eng {

struct SdlOptions {
    int width = 540;  // window size in screen units (pixels unless the display scales)
    int height = 960;
    std::string title = "Puzzle Pair";
    std::filesystem::path assets = "assets";  // art/, audio/ and fonts/ below it
    bool vsync = true;
    bool hidden = false;                 // no visible window (tests)
    std::string urlOpener = "xdg-open";  // the program given each address to open
    // Where rasterised art, and what the first frame measured and drew of its texts, are kept
    // across runs (see ArtStore::defaultFolder); empty: nowhere.
    std::filesystem::path artCache;
    // Art rasterised when the game was built, read when the cache lacks a picture, and the texts
    // of the first screens, read when the cache has none for these fonts; empty: none.
    std::filesystem::path artSeed;
    // SDL2_mixer's soname, loaded when sound is first made ready; empty: the usual one.
    std::string mixer;
    // Sound played before the mixer is loaded waits for it, and the mixer is loaded on a helper
    // thread after the first frame, so sound never holds up a frame (it starts a frame or two
    // late instead). Off, the mixer is loaded by the first play.
    bool soundAfterFirstFrame = false;
    // The backend lives until the program ends: its audio device is then silenced and left to
    // the operating system rather than closed, which waits for SDL's audio thread to drain.
    bool endsWithProgram = false;
    // Called once, the moment the first frame has been shown (a start-up benchmark's clock).
    std::function<void()> onFirstPresent;
};

// What the caches did, for tests and diagnostics.
struct SdlStats {
    int artRasterised = 0;  // textures made for SVG art or plain rectangles
    int artFromStore = 0;   // of those, read from the art store rather than drawn
    int textRendered = 0;   // text lines rendered by SDL2_ttf
    int textFromStore = 0;  // text lines read from the art store instead
    int fontsOpened = 0;    // fonts opened (one per face and pixel size)
    size_t artCached = 0;
    size_t artBytes = 0;  // pixels of the textures kept for art and plain rectangles
    size_t textCached = 0;
    int framesPresented = 0;
};

class SdlBackend final : public Backend {
    struct Token {};

public:
    // The user's cache folder for rasterised art: $XDG_CACHE_HOME/puzzlepair/art, else
    // ~/.cache/puzzlepair/art.
    static std::filesystem::path defaultArtCache();
    // Null, with a one-line reason in error, when there is no display or SDL cannot start.
    static std::unique_ptr<SdlBackend> create(const SdlOptions& options, std::string& error);

    SdlBackend(Token, const SdlOptions& options, std::unique_ptr<sdl::Session> session);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    ScreenInfo screen() const override;
    void pollInput(InputBatch& out) override;
    void present(const DrawList& list) override;
    AudioDevice& audio() override;
    TextMetrics& text() override;
    void openUrl(const std::string& url) override;
    std::string platformName() const override;
    bool screenshot(const std::filesystem::path& file) override;
    double now() const override;
    // The desktop has no system-wide motion setting SDL can read; the game's switch alone decides.
    bool prefersReducedMotion() const override { return false; }
    // A window has no label beside its title, which stays the game's name.
    void describeScreen(const std::string&) override {}
    bool copyText(const std::string& text) override;
    void requestPaste() override;
    // The last presented frame drawn again and read back as 0xAARRGGBB pixels, row by row from
    // the top; false (out untouched) when the renderer cannot read it.
    bool readPixels(std::vector<uint32_t>& out, int& width, int& height);

    // Missing files and similar trouble seen since the last call, each distinct line once.
    std::vector<std::string> takeWarnings();
    SdlStats stats() const;
    // The next present draws even when nothing changed.
    void invalidate() { redraw_ = true; }
    std::string rendererName() const;
    // The list drawn by the last present that drew.
    const DrawList& lastPresented() const { return last_; }
    // True when presenting waits for the display, so the frame loop need not sleep.
    bool vsync() const;
    SDL_Window* window() const;
    // Whether SDL2_mixer has been loaded yet.
    bool mixerLoaded() const;

private:
    void draw(const DrawList& list);
    void drawImage(const DrawCommand& cmd);
    // An opaque rounded rectangle drawn unscaled as four corners cut from one small texture and
    // fills between them: the pixels of one texture of its whole size, without keeping that
    // texture or blending its opaque middle every frame. False when it cannot be (then drawn
    // whole).
    bool drawRounded(const SDL_Rect& dst, float radius, uint8_t red, uint8_t green, uint8_t blue);
    void applyClip();

    SdlOptions options_;
    std::unique_ptr<sdl::Session> session_;  // first in, last out: SDL itself
    std::unique_ptr<sdl::Warnings> warnings_;
    std::unique_ptr<sdl::ArtCache> art_;
    std::unique_ptr<sdl::SdlText> text_;
    std::unique_ptr<sdl::SdlAudio> audio_;
    std::unique_ptr<sdl::SdlInput> input_;
    std::string pasted_;  // asked for since the last input, typed at the next
    std::unique_ptr<sdl::UrlOpener> opener_;
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    DrawList last_;  // the last presented frame, drawn again for a screenshot
    uint64_t start_ = 0;
    int frames_ = 0;
    int skipped_ = 0;     // frames that showed nothing new
    bool redraw_ = true;  // the window lost its picture (exposed, resized)
};

}  // namespace eng
