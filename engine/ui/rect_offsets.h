// A rectangle's edges as offsets from its anchors: offsetMin is the lower-left corner's,
// offsetMax the upper-right corner's. Setting one keeps the other edge where it is.
#pragma once

#include "engine/ui/rect_transform.h"

namespace eng {

inline Vec2 offsetMin(const RectTransform& r) {
    const Vec2 p = r.pivot(), s = r.sizeDelta();
    return r.anchoredPosition() - Vec2{s.x * p.x, s.y * p.y};
}

inline Vec2 offsetMax(const RectTransform& r) {
    const Vec2 p = r.pivot(), s = r.sizeDelta();
    return r.anchoredPosition() + Vec2{s.x * (1 - p.x), s.y * (1 - p.y)};
}

inline void offsetMin(RectTransform& r, Vec2 v) {
    const Vec2 d = v - offsetMin(r), p = r.pivot();
    r.sizeDelta(r.sizeDelta() - d);
    r.anchoredPosition(r.anchoredPosition() + Vec2{d.x * (1 - p.x), d.y * (1 - p.y)});
}

inline void offsetMax(RectTransform& r, Vec2 v) {
    const Vec2 d = v - offsetMax(r), p = r.pivot();
    r.sizeDelta(r.sizeDelta() + d);
    r.anchoredPosition(r.anchoredPosition() + Vec2{d.x * p.x, d.y * p.y});
}

}  // namespace eng
