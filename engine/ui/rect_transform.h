// Interface rectangles: anchors in the parent's rectangle, a pivot, an anchored position and a
// size delta. The renderer lays them out each frame in canvas units (y up, origin bottom-left).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vec2 v) { assign(anchorMin_, v); }
    Vec2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vec2 v) { assign(anchorMax_, v); }
    Vec2 pivot() const { return pivot_; }
    void pivot(Vec2 v) { assign(pivot_, v); }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vec2 v) { assign(anchoredPosition_, v); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vec2 v) { assign(sizeDelta_, v); }

    // Shorthands for scene builders.
    RectTransform& anchors(Vec2 min, Vec2 max) {
        assign(anchorMin_, min);
        assign(anchorMax_, max);
        return *this;
    }
    RectTransform& anchor(Vec2 both) { return anchors(both, both); }
    // Fill the parent, inset by the margins (left, bottom, right, top).
    RectTransform& stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    RectTransform& place(Vec2 anchoredPos, Vec2 size) {
        assign(anchoredPosition_, anchoredPos);
        assign(sizeDelta_, size);
        return *this;
    }

    // The rectangle in this element's own space (relative to its pivot), from the last layout.
    Rect rect() const { return local_; }
    Vec2 size() const { return {local_.w, local_.h}; }
    // The rectangle in canvas units, from the last layout.
    Rect canvasRect() const { return canvas_; }
    Vec2 canvasScale() const { return canvasScale_; }

    // Lays this element out inside its parent's local rectangle; returns its pivot's position
    // in the parent's space.
    Vec2 layout(Rect parentLocal);
    void setCanvasPlacement(Vec2 origin, Vec2 scale);
    Vec2 canvasOrigin() const { return origin_; }

private:
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0}, sizeDelta_{100, 100};
    Rect local_;
    Rect canvas_;
    Vec2 origin_;
    Vec2 canvasScale_{1, 1};
};

}  // namespace eng
