// The page's event queue (to be filled in).
#include "engine/platform/web/web_input.h"

#include <emscripten/html5.h>

namespace eng::web {

Input::Input() = default;
Input::~Input() = default;

void Input::poll(InputBatch&) {}

ScreenInfo Input::screen() const {
    int w = 540;
    int h = 960;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    ScreenInfo s;
    s.width = w;
    s.height = h;
    s.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    s.dpi = static_cast<float>(160 * emscripten_get_device_pixel_ratio());
    return s;
}

}  // namespace eng::web
