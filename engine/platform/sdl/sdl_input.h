// Turns SDL events into the engine's input batch: mouse and touches as pointers, keys, text.
#pragma once

#include <map>
#include <string>

#include "engine/platform/backend.h"
#include "engine/platform/sdl/sdl_handles.h"

namespace eng::sdl {

class SdlInput {
public:
    // scale: output pixels per window unit; output: the output size in pixels (touches come
    // normalised to the window).
    void handle(const SDL_Event& event, InputBatch& out, Vec2 scale, Vec2 output);
    // The clipboard's text on one line (line breaks dropped), as a paste types it.
    static std::string clipboardLine();

private:
    int fingerIndex(SDL_FingerID id, bool create);

    std::map<SDL_FingerID, int> fingers_;  // SDL finger id -> our finger number, from 1
    bool mouseDown_ = false;
    Vec2 mouse_;
};

}  // namespace eng::sdl
