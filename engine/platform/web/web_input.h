// Pointer, key and page events of the browser, queued by the page between frames.
#pragma once

#include "engine/platform/backend.h"

namespace eng::web {

class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    // Everything queued since the last call, in order; positions in canvas pixels.
    void poll(InputBatch& out);
    // The canvas size in device pixels, the safe area inside it and the density.
    ScreenInfo screen() const;
};

}  // namespace eng::web
