// Interface rectangle layout.
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Turns anchors, pivot, anchored position and size delta into rectangles. layout must run before
// setCanvasPlacement, which scales the local rectangle it stored. stretch expresses margins in the
// same fields: left 10 and right 20 give size delta -30 and position -5, so a parent 200 wide
// leaves 10 to 180.
RectTransform& RectTransform::stretch(float left, float bottom, float right, float top) {
    assign(anchorMin_, Vec2{0, 0});
    assign(anchorMax_, Vec2{1, 1});
    assign(pivot_, Vec2{0.5f, 0.5f});
    assign(sizeDelta_, Vec2{-(left + right), -(bottom + top)});
    assign(anchoredPosition_, Vec2{(left - right) / 2, (bottom - top) / 2});
    return *this;
}

Vec2 RectTransform::layout(Rect p) {
    const float x0 = p.x + anchorMin_.x * p.w, x1 = p.x + anchorMax_.x * p.w;
    const float y0 = p.y + anchorMin_.y * p.h, y1 = p.y + anchorMax_.y * p.h;
    const float w = x1 - x0 + sizeDelta_.x, h = y1 - y0 + sizeDelta_.y;
    // Stored relative to the pivot, so the pivot is the local origin.
    local_ = {-pivot_.x * w, -pivot_.y * h, w, h};
    // The anchor box's pivot point: anchored position is measured from there.
    return {x0 + (x1 - x0) * pivot_.x + anchoredPosition_.x,
            y0 + (y1 - y0) * pivot_.y + anchoredPosition_.y};
}

void RectTransform::setCanvasPlacement(Vec2 origin, Vec2 scale) {
    origin_ = origin;
    canvasScale_ = scale;
    float ax = origin.x + local_.x * scale.x, bx = origin.x + (local_.x + local_.w) * scale.x;
    float ay = origin.y + local_.y * scale.y, by = origin.y + (local_.y + local_.h) * scale.y;
    // A negative scale swaps the edges; min and abs keep width and height positive.
    canvas_ = {std::min(ax, bx), std::min(ay, by), std::abs(bx - ax), std::abs(by - ay)};
}

}  // namespace eng
