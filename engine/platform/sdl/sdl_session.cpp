// Start-up of SDL: video, a resizable window, the best renderer there is, SDL2_ttf.
#include "engine/platform/sdl/sdl_session.h"

#include <cstdlib>
#include <string_view>

#include "engine/platform/sdl/sdl_backend.h"

namespace eng::sdl {

Session::~Session() {
    renderer.reset();
    window.reset();
    if (ttf) TTF_Quit();
    if (sdl && keepAudio)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    else if (sdl)
        SDL_Quit();
}

std::unique_ptr<Session> Session::start(const SdlOptions& options, std::string& error) {
    auto s = std::make_unique<Session>();
    // Touches and the mouse are told apart by the input mapping; no synthetic doubles.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    s->sdl = true;
    // SDL falls back to its windowless drivers when no display answers; a player would see
    // nothing, so those count only when asked for by name.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool windowless = driver == "offscreen" || driver == "dummy";
    if (windowless && (!asked || driver != asked)) {
        error = "no display found (set SDL_VIDEODRIVER=offscreen to run without one)";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    s->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
    if (!s->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // With no display a GPU context costs far more start-up time than it saves, also as the
    // software renderer's window framebuffer.
    if (windowless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!windowless)
        s->renderer.reset(
            SDL_CreateRenderer(s->window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!s->renderer)
        s->renderer.reset(SDL_CreateRenderer(s->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!s->renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(s->renderer.get(), SDL_BLENDMODE_BLEND);
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
        return nullptr;
    }
    s->ttf = true;
    return s;
}

}  // namespace eng::sdl
