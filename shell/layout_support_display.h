// Swaps inner margins, spacing and sizes of one layout component by screen class (see
// RatioResolution): on start, on each screen size change, and every frame once a record that
// is relative to a reference rectangle has been applied.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"
#include "shell/ratio_resolution.h"
#include "shell/window_change_action.h"

namespace shell {

// Which layout component on the element is driven.
enum class LayoutSupportType {
    LayoutElement = 0,
    HorizontalOrVerticalLayoutGroup = 1,
    GirdLayOutGroup = 2
};

struct LayoutValue {
    float minWidth = 0;
    float minHeight = 0;
    bool useDefaultValue = false;
    // The sizes are divisors of rectTarget's width and height instead of sizes.
    bool useRateRect = false;
};

struct HorizontalOrVerticalLayoutValue {
    int left = 0, right = 0, top = 0, bottom = 0;
    float spacing = 0;
    bool useDefaultValue = false;
};

struct GridLayoutGroupValue {
    int left = 0, right = 0, top = 0, bottom = 0;
    eng::Vec2 cellsize;
    eng::Vec2 spacing;
    bool useDefaultValue = false;
};

class LayoutSupportDisplay : public eng::Behaviour, public IWindowChangeAction {
public:
    LayoutSupportType layoutSupportType = LayoutSupportType::LayoutElement;
    eng::Ref<eng::RectTransform> rectTarget;
    LayoutValue layoutNormalRatio, layoutLarge2Ratio, layoutEqual2Ratio, layoutTabletRatio;
    HorizontalOrVerticalLayoutValue layoutGroupNormalRatio, layoutGroupLarge2Ratio,
        layoutGroupEqual2Ratio, layoutGroupTabletRatio;
    GridLayoutGroupValue gridLayoutGroupNormalRatio, gridLayoutGroupLarge2Ratio,
        gridLayoutGroupEqual2Ratio, gridLayoutGroupTabletRatio;
    bool isUpdate = false;

    // Applies the record of the current screen class.
    void SetUp();
    void WindowChangeStart() override { SetUp(); }
    void WindowChangeUpdate() override {}

    void onStart() override;
    void onUpdate() override;

private:
    template <class T>
    const T& pick(const T& normal, const T& large2, const T& equal2, const T& tablet) const;
};

}  // namespace shell
