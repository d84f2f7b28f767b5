// Layout groups arrange the children of their element: in a row, in a column (here) or in a
// grid (grid_layout_group.h). They work in the element's own rectangle, measured from its
// top-left corner, and place each child by collapsing its anchors to that corner.
//
// The layout pass (layout_rebuilder.h) runs every frame before drawing and calls, for each
// active element from the canvas down: the element's fitter, then its group, then the children.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/layout_controller.h"

namespace eng {

class RectTransform;
class GameObject;

// Inner margins in interface units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public LayoutController {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    const RectOffset& padding() const { return padding_; }
    void padding(RectOffset p) { assign(padding_, p); }
    // Where children sit when they do not fill the element.
    Alignment childAlignment() const { return alignment_; }
    void childAlignment(Alignment a) { assign(alignment_, a); }

    // The active children that take part, in sibling order.
    std::vector<RectTransform*> layoutChildren() const;

protected:
    // 0 at the start (left, top), 0.5 in the middle, 1 at the end (right, bottom).
    float alignmentFraction(int axis) const;
    // Puts a child at pos (from the top-left, y downward) along one axis; size is set when
    // given (>= 0), else the child keeps its current size.
    static void place(RectTransform& child, int axis, float pos, float size);
    // The child's size as it stands (its size delta when its anchors meet on that axis).
    static float currentSize(const RectTransform& child, int axis);

    RectOffset padding_;
    Alignment alignment_ = Alignment::UpperLeft;
};

// A row (horizontal) or column (vertical): children one after another with spacing between.
// When it controls a child's size along an axis the child gets its min, preferred and flexible
// sizes (see LayoutElement); otherwise the child keeps its own size. Force-expand gives every
// child at least a flexible share of 1 along that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void spacing(float s) { assign(spacing_, s); }
    bool childControlWidth() const { return control_[0]; }
    void childControlWidth(bool v) { assign(control_[0], v); }
    bool childControlHeight() const { return control_[1]; }
    void childControlHeight(bool v) { assign(control_[1], v); }
    bool childForceExpandWidth() const { return expand_[0]; }
    void childForceExpandWidth(bool v) { assign(expand_[0], v); }
    bool childForceExpandHeight() const { return expand_[1]; }
    void childForceExpandHeight(bool v) { assign(expand_[1], v); }

    void arrange() override;
    bool sizes(int axis, LayoutSizes& out) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes childSizes(RectTransform& child, int axis) const;
    void arrangeMain(const std::vector<RectTransform*>& children, int axis, float inner);
    void arrangeCross(const std::vector<RectTransform*>& children, int axis, float inner);

    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace eng
