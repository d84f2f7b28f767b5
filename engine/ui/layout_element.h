// What an element asks of the row, column or grid that arranges it: minimum, preferred and
// flexible sizes per axis, or to be left out of the arrangement altogether.
#pragma once

#include "engine/ui/layout_controller.h"

namespace eng {

// A size below 0 means "not set": the element's own default is used (0 for a plain element,
// the group's computed size for an element that is itself a layout group).
class LayoutElement : public LayoutController {
public:
    bool ignoreLayout() const { return ignore_; }
    void ignoreLayout(bool v) { assign(ignore_, v); }
    float minWidth() const { return minW_; }
    void minWidth(float v) { assign(minW_, v); }
    float minHeight() const { return minH_; }
    void minHeight(float v) { assign(minH_, v); }
    float preferredWidth() const { return prefW_; }
    void preferredWidth(float v) { assign(prefW_, v); }
    float preferredHeight() const { return prefH_; }
    void preferredHeight(float v) { assign(prefH_, v); }
    // Share of the space left over once every element has its preferred size.
    float flexibleWidth() const { return flexW_; }
    void flexibleWidth(float v) { assign(flexW_, v); }
    float flexibleHeight() const { return flexH_; }
    void flexibleHeight(float v) { assign(flexH_, v); }

    // By axis: 0 is x, 1 is y.
    float minSize(int axis) const { return axis == 0 ? minW_ : minH_; }
    float preferredSize(int axis) const { return axis == 0 ? prefW_ : prefH_; }
    float flexibleSize(int axis) const { return axis == 0 ? flexW_ : flexH_; }

    void overrideSizes(int axis, LayoutSizes& s) const override {
        if (minSize(axis) >= 0) s.min = minSize(axis);
        if (preferredSize(axis) >= 0) s.preferred = preferredSize(axis);
        if (flexibleSize(axis) >= 0) s.flexible = flexibleSize(axis);
    }
    bool ignoresLayout() const override { return ignore_; }

private:
    bool ignore_ = false;
    float minW_ = -1, minH_ = -1, prefW_ = -1, prefH_ = -1, flexW_ = -1, flexH_ = -1;
};

}  // namespace eng
