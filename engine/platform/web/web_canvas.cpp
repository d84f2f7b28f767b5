// The draw list on the page's 2D canvas, one call into the page per command. Strings cross to
// the page once, as numbers after that; texts arrive broken into lines with their widths.
#include "engine/platform/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace eng::web {

namespace {

// clang-format off
EM_JS(void, pp_canvas_begin, (int r, int g, int b), { ppCanvas.begin(r, g, b); });
EM_JS(void, pp_canvas_end, (), { ppCanvas.end(); });
EM_JS(void, pp_canvas_name, (int id, const char* text, int n),
      { ppCanvas.name(id, UTF8ToString(text, n)); });
EM_JS(void, pp_canvas_forget_names, (), { ppCanvas.forgetNames(); });
EM_JS(int, pp_canvas_image,
      (int art, float x, float y, float w, float h, float rotation, int r, int g, int b, int a),
      { return ppCanvas.image(art, x, y, w, h, rotation, r, g, b, a); });
EM_JS(void, pp_canvas_rect,
      (float x, float y, float w, float h, float rotation, float radius, int r, int g, int b,
       int a),
      { ppCanvas.rect(x, y, w, h, rotation, radius, r, g, b, a); });
EM_JS(void, pp_canvas_text,
      (int whole, const double* rows, int count, float x, float y, float w, float h, float rotation,
       float size, int bold, int align, int r, int g, int b, int a),
      {
          ppCanvas.text(whole, HEAPF64, rows >> 3, count, x, y, w, h,
                        rotation, size, bold, align, r, g, b, a);
      });
EM_JS(void, pp_canvas_prepare, (int art, float w, float h, int r, int g, int b),
      { ppCanvas.prepare(art, w, h, r, g, b); });
EM_JS(void, pp_canvas_push_clip, (float x, float y, float w, float h),
      { ppCanvas.pushClip(x, y, w, h); });
EM_JS(void, pp_canvas_pop_clip, (), { ppCanvas.popClip(); });
EM_JS(double, pp_canvas_measure, (const char* text, int n, float size, int bold),
      { return ppCanvas.measure(UTF8ToString(text, n), size, bold); });
EM_JS(double, pp_canvas_line_height, (int bold), { return ppCanvas.lineHeight(bold); });
EM_JS(int, pp_canvas_take_arrived, (), { return ppCanvas.takeArrived(); });
// clang-format on

int channel(float c) { return static_cast<int>(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); }

// Art names and the lines of a few screens stay far below this; changing texts would not.
constexpr size_t kMaxNames = 4000;

}  // namespace

Canvas::Canvas()
    : texts_([](std::string_view text, float size, bool bold) {
          return pp_canvas_measure(text.data(), static_cast<int>(text.size()), size, bold);
      }) {}

float Canvas::lineHeight(bool bold) {
    float& h = lineHeights_[bold ? 1 : 0];
    if (h <= 0) h = static_cast<float>(pp_canvas_line_height(bold));
    return h;
}

Vec2 Canvas::measure(std::string_view text, float fontSize, bool bold) {
    return {static_cast<float>(texts_.width(text, fontSize, bold)), lineHeight(bold) * fontSize};
}

int Canvas::name(const std::string& text) {
    if (auto it = names_.find(text); it != names_.end()) return it->second;
    const int id = static_cast<int>(names_.size());
    names_.emplace(text, id);
    pp_canvas_name(id, text.data(), static_cast<int>(text.size()));
    return id;
}

void Canvas::text(const DrawCommand& c, int r, int g, int b, int a) {
    const auto& rows = texts_.lines(c.text, c.fontSize, c.bold, c.wrap ? c.rect.w : 0);
    rows_.clear();
    for (const TextCache::Row& row : rows) {
        rows_.push_back(row.text.empty() ? -1 : name(row.text));
        rows_.push_back(row.width);
    }
    const Rect& q = c.rect;
    pp_canvas_text(name(c.text), rows_.data(), static_cast<int>(rows.size()), q.x, q.y, q.w, q.h,
                   c.rotation, c.fontSize, c.bold, static_cast<int>(c.align), r, g, b, a);
}

void Canvas::prepare(const std::vector<DrawCommand>& commands) {
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::Text) {
            for (const TextCache::Row& row :
                 texts_.lines(c.text, c.fontSize, c.bold, c.wrap ? c.rect.w : 0))
                if (!row.text.empty()) name(row.text);
        } else if (c.kind == DrawCommand::Kind::Image && c.rect.w != 0 && c.rect.h != 0) {
            pp_canvas_prepare(name(c.art), c.rect.w, c.rect.h, channel(c.color.r),
                              channel(c.color.g), channel(c.color.b));
        }
    }
}

void Canvas::present(const DrawList& list) {
    // Art that arrived since may fill holes in the last picture, so it is drawn again.
    const int arrivedNow = pp_canvas_take_arrived();
    const bool arrived = arrivedNow != 0;
    // New faces: widths measured before them may differ (a text with characters the first faces
    // lack), so the next layout measures again.
    if (arrivedNow & 2) {
        texts_.clear();
        lineHeights_[0] = lineHeights_[1] = 0;
        ++faces_;
    }
    // A kept list is the one drawn last; a list built afresh may still come out the same.
    if (drawnOnce_ && !arrived && (list.serial == drawnSerial_ || list == last_)) {
        drawnSerial_ = list.serial;
        return;
    }
    complete_ = true;
    // Forgotten between pictures only, so no number handed out for this one goes stale.
    if (names_.size() >= kMaxNames) {
        names_.clear();
        pp_canvas_forget_names();
    }
    prepare(list.prepare);
    const Color& bg = list.clearColor;
    pp_canvas_begin(channel(bg.r), channel(bg.g), channel(bg.b));
    for (const DrawCommand& c : list.commands) {
        const Rect& q = c.rect;
        const int r = channel(c.color.r), g = channel(c.color.g), b = channel(c.color.b),
                  a = channel(c.color.a);
        switch (c.kind) {
            case DrawCommand::Kind::Image:
                if (a == 0 || q.w == 0 || q.h == 0) break;
                if (c.art.empty())
                    pp_canvas_rect(q.x, q.y, q.w, q.h, c.rotation, c.cornerRadius, r, g, b, a);
                else if (!pp_canvas_image(name(c.art), q.x, q.y, q.w, q.h, c.rotation, r, g, b, a))
                    complete_ = false;
                break;
            case DrawCommand::Kind::Text:
                if (a == 0 || c.text.empty()) break;
                text(c, r, g, b, a);
                break;
            case DrawCommand::Kind::PushClip:
                pp_canvas_push_clip(q.x, q.y, q.w, q.h);
                break;
            case DrawCommand::Kind::PopClip:
                pp_canvas_pop_clip();
                break;
        }
    }
    pp_canvas_end();
    if (&list != &last_) last_ = list;
    drawnSerial_ = list.serial;
    drawnOnce_ = true;
    ++framesDrawn_;
}

}  // namespace eng::web
