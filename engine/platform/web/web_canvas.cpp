// The draw list on the page's 2D canvas, one call into the page per command.
#include "engine/platform/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace eng::web {

namespace {

// clang-format off
EM_JS(void, pp_canvas_begin, (int r, int g, int b), { ppCanvas.begin(r, g, b); });
EM_JS(void, pp_canvas_end, (), { ppCanvas.end(); });
// A zero result means the art was not drawn; present() then marks the picture as incomplete.
EM_JS(int, pp_canvas_image,
      (const char* art, float x, float y, float w, float h, float rotation, int r, int g, int b,
       int a),
      { return ppCanvas.image(UTF8ToString(art), x, y, w, h, rotation, r, g, b, a); });
EM_JS(void, pp_canvas_rect,
      (float x, float y, float w, float h, float rotation, float radius, int r, int g, int b,
       int a),
      { ppCanvas.rect(x, y, w, h, rotation, radius, r, g, b, a); });
// The text comes without a length, so it has to end in a null byte; present() passes c_str() for
// that.
EM_JS(void, pp_canvas_text,
      (const char* text, float x, float y, float w, float h, float rotation, float size, int bold,
       int align, int wrap, int r, int g, int b, int a),
      {
          ppCanvas.text(UTF8ToString(text), x, y, w, h, rotation, size, bold, align, wrap, r, g, b,
                        a);
      });
EM_JS(void, pp_canvas_push_clip, (float x, float y, float w, float h),
      { ppCanvas.pushClip(x, y, w, h); });
EM_JS(void, pp_canvas_pop_clip, (), { ppCanvas.popClip(); });
// Takes a length, unlike the drawing call, because measure() gets a string_view that may lie
// inside a longer text.
EM_JS(double, pp_canvas_measure, (const char* text, int n, float size, int bold),
      { return ppCanvas.measure(UTF8ToString(text, n), size, bold); });
EM_JS(double, pp_canvas_line_height, (int bold), { return ppCanvas.lineHeight(bold); });
EM_JS(int, pp_canvas_take_arrived, (), { return ppCanvas.takeArrived() ? 1 : 0; });
// clang-format on

int channel(float c) { return static_cast<int>(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace

Canvas::Canvas() = default;

Vec2 Canvas::measure(std::string_view text, float fontSize, bool bold) {
    const double w = pp_canvas_measure(text.data(), static_cast<int>(text.size()), fontSize, bold);
    // The page's line height is scaled by fontSize here, so the height depends only on size and
    // weight: empty text is still one line high.
    return {static_cast<float>(w), static_cast<float>(pp_canvas_line_height(bold)) * fontSize};
}

// Draws the commands in list order between one begin and one end, then keeps a copy of the list to
// compare with at the next call.
void Canvas::present(const DrawList& list) {
    // Art that arrived since may fill holes in the last picture, so it is drawn again.
    const bool arrived = pp_canvas_take_arrived() != 0;
    // Before the first drawing last_ is just a default list, so drawnOnce_ makes sure that even a
    // list equal to it is drawn once.
    if (drawnOnce_ && !arrived && list == last_) return;
    // Starts out true for each picture; one image the page could not draw turns it false.
    complete_ = true;
    const Color& bg = list.clearColor;
    pp_canvas_begin(channel(bg.r), channel(bg.g), channel(bg.b));
    for (const DrawCommand& c : list.commands) {
        const Rect& q = c.rect;
        // channel() clamps to 0..1 and rounds: 0.5 gives 127.5 + 0.5, cut to 128. An alpha below
        // about 0.002 becomes 0, and the command is then skipped as invisible.
        const int r = channel(c.color.r), g = channel(c.color.g), b = channel(c.color.b),
                  a = channel(c.color.a);
        switch (c.kind) {
            case DrawCommand::Kind::Image:
                // An invisible image is not requested from the page, so its missing art does not
                // make the picture incomplete.
                if (a == 0 || q.w == 0 || q.h == 0) break;
                // An image command without art is a plain rectangle in the command's colour, and
                // the only kind that uses cornerRadius.
                if (c.art.empty())
                    pp_canvas_rect(q.x, q.y, q.w, q.h, c.rotation, c.cornerRadius, r, g, b, a);
                else if (!pp_canvas_image(c.art.c_str(), q.x, q.y, q.w, q.h, c.rotation, r, g, b,
                                          a))
                    complete_ = false;
                break;
            case DrawCommand::Kind::Text:
                if (a == 0 || c.text.empty()) break;
                pp_canvas_text(c.text.c_str(), q.x, q.y, q.w, q.h, c.rotation, c.fontSize, c.bold,
                               static_cast<int>(c.align), c.wrap, r, g, b, a);
                break;
            case DrawCommand::Kind::PushClip:
                // Clips are passed on even when their area is empty; skipping a push would leave
                // its pop to remove an outer clip.
                pp_canvas_push_clip(q.x, q.y, q.w, q.h);
                break;
            case DrawCommand::Kind::PopClip:
                pp_canvas_pop_clip();
                break;
        }
    }
    pp_canvas_end();
    // The next call compares against this copy, so the caller may change its own list afterwards.
    if (&list != &last_) last_ = list;
    drawnOnce_ = true;
    // Counts real drawings only; calls that returned early above are not included.
    ++framesDrawn_;
}

}  // namespace eng::web
