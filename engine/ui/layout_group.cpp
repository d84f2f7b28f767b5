// Rows and columns of children, and what groups share.
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
// Measures and places the children of rows and columns, with shared helpers that treat x and y
// alike through an axis index, 0 or 1. sizes() reports what the group would like, and arrange()
// divides the length it really has. Both read each child through childSizes(), so control and
// force-expand settings affect the request and the result in the same way. Positions are worked
// out from the top-left with y downward, and place() alone turns them into anchors and offsets.
float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject().children())
        if (child->activeSelf() && !child->destroying() && !LayoutRebuilder::ignored(*child))
            out.push_back(child->rect());
    return out;
}

float LayoutGroup::alignmentFraction(int axis) const {
    // Relies on Alignment being declared in rows of three: LowerCenter is 7, so x gives 7 % 3 = 1
    // and 0.5, and y gives 7 / 3 = 2 and 1. Reordering the enum would break this.
    const int a = static_cast<int>(alignment_);
    return 0.5f * static_cast<float>(axis == 0 ? a % 3 : a / 3);
}

float LayoutGroup::currentSize(const RectTransform& child, int axis) {
    // Where the anchors meet, the size delta is the size itself; where they are apart it is only a
    // difference from the anchored span, so the full size is read instead.
    if (axisOf(child.anchorMin(), axis) == axisOf(child.anchorMax(), axis))
        return axisOf(child.sizeDelta(), axis);
    return axisOf(child.size(), axis);
}

void LayoutGroup::place(RectTransform& child, int axis, float pos, float size) {
    // The current size has to be read before the anchors are changed, because its meaning depends
    // on them.
    if (size < 0) size = currentSize(child, axis);
    // Anchors meet at the parent's left edge (x) or top edge (y).
    const float corner = axis == 0 ? 0.f : 1.f;
    Vec2 amin = child.anchorMin(), amax = child.anchorMax(), at = child.anchoredPosition(),
         sd = child.sizeDelta();
    setAxis(amin, axis, corner);
    setAxis(amax, axis, corner);
    setAxis(sd, axis, size);
    const float pivot = axisOf(child.pivot(), axis);
    // The anchored position refers to the pivot, and y grows upward from the top edge. With pos
    // 20, size 100 and pivot 0.5, x becomes 20 + 50 = 70 and y becomes -20 - 50 = -70.
    setAxis(at, axis, axis == 0 ? pos + pivot * size : -pos - (1 - pivot) * size);
    child.anchorMin(amin);
    child.anchorMax(amax);
    child.sizeDelta(sd);
    child.anchoredPosition(at);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::childSizes(RectTransform& child, int axis) const {
    LayoutSizes s;
    if (control_[axis]) {
        s = LayoutRebuilder::sizesOf(child, axis);
    } else {
        // With min equal to preferred, the slot of a child that keeps its own size cannot shrink
        // when room is short.
        s.min = s.preferred = currentSize(child, axis);
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

bool HorizontalOrVerticalLayoutGroup::sizes(int axis, LayoutSizes& out) {
    const auto children = layoutChildren();
    // Along the group's direction the children's sizes add up; across it the largest one decides.
    const bool main = (axis == 1) == vertical_;
    const float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    out = {};
    for (RectTransform* c : children) {
        const LayoutSizes s = childSizes(*c, axis);
        if (main) {
            out.min += s.min;
            out.preferred += s.preferred;
            out.flexible += s.flexible;
        } else {
            out.min = std::max(out.min, s.min);
            out.preferred = std::max(out.preferred, s.preferred);
            out.flexible = std::max(out.flexible, s.flexible);
        }
    }
    // Spacing lies only between children, so one child or none adds no gap.
    if (main && children.size() > 1) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        out.min += gaps;
        out.preferred += gaps;
    }
    out.min += pad;
    out.preferred += pad;
    return true;
}

void HorizontalOrVerticalLayoutGroup::arrange() {
    RectTransform* own = gameObject().rect();
    if (!own) return;
    const auto children = layoutChildren();
    const Vec2 size = own->size();
    const float innerW = size.x - static_cast<float>(padding_.horizontal());
    const float innerH = size.y - static_cast<float>(padding_.vertical());
    arrangeMain(children, vertical_ ? 1 : 0, vertical_ ? innerH : innerW);
    arrangeCross(children, vertical_ ? 0 : 1, vertical_ ? innerW : innerH);
}

void HorizontalOrVerticalLayoutGroup::arrangeMain(const std::vector<RectTransform*>& children,
                                                  int axis, float inner) {
    std::vector<LayoutSizes> sizes;
    float totalMin = 0, totalPref = 0, totalFlex = 0;
    for (RectTransform* c : children) {
        sizes.push_back(childSizes(*c, axis));
        totalMin += sizes.back().min;
        totalPref += sizes.back().preferred;
        totalFlex += sizes.back().flexible;
    }
    const float gaps = children.empty() ? 0 : spacing_ * static_cast<float>(children.size() - 1);
    const float avail = inner - gaps;
    // Short of room: shrink every child from preferred toward min by the same fraction.
    // With room to spare: the flexible children share it.
    float shrink = 1, surplus = 0;
    if (avail < totalPref)
        shrink = totalPref > totalMin ? std::clamp((avail - totalMin) / (totalPref - totalMin), 0.f, 1.f) : 0;
    else if (totalFlex > 0)
        surplus = avail - totalPref;
    std::vector<float> slots;
    float used = gaps;
    for (const LayoutSizes& s : sizes) {
        float slot = s.min + (s.preferred - s.min) * shrink;
        // The surplus is split by flexible share: 100 left over with shares 1 and 3 gives 25 and
        // 75. It is 0 when room is short, so shrunken slots do not grow here.
        if (totalFlex > 0) slot += surplus * s.flexible / totalFlex;
        slots.push_back(slot);
        used += slot;
    }
    const float startPad = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    // Alignment matters only when the slots do not use up the inner length; once flexible children
    // have taken the surplus, the difference is zero apart from rounding.
    float cursor = startPad + (inner - used) * alignmentFraction(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        if (control_[axis]) {
            place(c, axis, cursor, slots[i]);
        } else {
            const float own = currentSize(c, axis);
            // The child keeps its size and is aligned within its slot, which force-expand may have
            // made larger: a child of 100 centred in a slot of 150 moves in by 25. The -1 tells
            // place() to leave the size as it is.
            place(c, axis, cursor + (slots[i] - own) * alignmentFraction(axis), -1);
        }
        cursor += slots[i] + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::arrangeCross(const std::vector<RectTransform*>& children,
                                                   int axis, float inner) {
    const float startPad = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    for (RectTransform* c : children) {
        float size = currentSize(*c, axis);
        if (control_[axis]) {
            const LayoutSizes s = childSizes(*c, axis);
            // A flexible child fills the inner length but never goes below its min. Others stop at
            // preferred: with min 50 and preferred 120, an inner length of 200 gives 120, 80 gives
            // 80 and 30 gives 50.
            size = s.flexible > 0 ? std::max(s.min, inner) : std::clamp(inner, s.min, s.preferred);
        }
        place(*c, axis, startPad + (inner - size) * alignmentFraction(axis), control_[axis] ? size : -1);
    }
}

}  // namespace eng
