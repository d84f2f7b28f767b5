// The page's event queue (web_input.js) and screen measures, read through page_input.
#include "engine/platform/web/web_input.h"

#include <emscripten.h>

#include <cstdlib>
#include <string_view>

#include "engine/platform/page_input.h"

namespace eng::web {

namespace {

// clang-format off
// The queued event lines, or null when nothing happened; the caller frees them.
EM_JS(char*, pp_input_take, (), {
    var text = ppInput.take();
    if (text === null) return 0;
    var n = lengthBytesUTF8(text) + 1;
    var p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
});

// width, height, insets top, right, bottom, left, device pixel ratio into out[0..6].
EM_JS(void, pp_input_screen, (double* out), {
    var s = ppInput.screen();
    HEAPF64.set([s.width, s.height, s.top, s.right, s.bottom, s.left, s.ratio], out >> 3);
});
// clang-format on

}  // namespace

void Input::poll(InputBatch& out) {
    char* text = pp_input_take();
    if (!text) return;
    readPageEvents(std::string_view(text), out);
    std::free(text);
}

ScreenInfo Input::screen() const {
    double v[7] = {};
    pp_input_screen(v);
    return pageScreen({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
}

}  // namespace eng::web
