// Pointer, key and back-button events of the browser, queued by the page between frames, and the
// screen the page measures.
#pragma once

#include "engine/platform/backend.h"

namespace eng::web {

class Input {
public:
    // Everything queued since the last call, in order; positions in canvas pixels.
    void poll(InputBatch& out);
    // The canvas size in device pixels, the safe area inside it and the density.
    ScreenInfo screen() const;
};

}  // namespace eng::web
