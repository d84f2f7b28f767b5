// SDL itself, the window and the renderer, started together and shut down in reverse.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_handles.h"

namespace eng {
struct SdlOptions;
}

namespace eng::sdl {

struct Session {
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Null with a one-line reason when there is no display or SDL cannot start.
    static std::unique_ptr<Session> start(const SdlOptions& options, std::string& error);

    bool sdl = false, ttf = false;
    bool keepAudio = false;  // at the end, SDL's audio is left running for the process to end
    WindowPtr window;
    RendererPtr renderer;
};

}  // namespace eng::sdl
