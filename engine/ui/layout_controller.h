// The base of the layout components (groups, size fitters, layout elements) and the sizes
// they trade. They carry the Layout role, so the per-frame layout finds them without a cast.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class RectTransform;

// What an element or a group asks of its parent along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutController : public Behaviour {
public:
    LayoutController() { role(Role::Layout); }
    // Resizes the element itself; parentLocal is the parent's rectangle just laid out.
    virtual void fit(RectTransform& /*own*/, Rect /*parentLocal*/) {}
    // Places the children inside the element's rectangle as just laid out.
    virtual void arrange() {}
    // The sizes this component computes for its element, or false when it computes none.
    virtual bool sizes(int /*axis*/, LayoutSizes& /*out*/) { return false; }
    // Changes the computed sizes (a layout element's set values win).
    virtual void overrideSizes(int /*axis*/, LayoutSizes& /*s*/) const {}
    // Whether groups should leave the element out.
    virtual bool ignoresLayout() const { return false; }
};

}  // namespace eng
