// Layout values by screen class.
#include "shell/layout_support_display.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "shell/multiple_window.h"

namespace shell {

// Picks one of four records by the screen's ratio and writes it to the grid, layout group or
// layout element on this object. Starting registers with MultipleWindow, if one is live, and
// applies the record at once; later size changes come back through WindowChangeStart into the same
// SetUp. A record relative to rectTarget also turns on a repeat in every frame through isUpdate.
void LayoutSupportDisplay::onStart() {
    if (MultipleWindow* w = MultipleWindow::instance.get()) w->AddWindowChange(*this);
    SetUp();
}

void LayoutSupportDisplay::onUpdate() {
    // Nothing here sets isUpdate back to false, so the repeat goes on even after the class changes
    // to a record with fixed sizes.
    if (isUpdate) SetUp();
}

// Returns a reference to the argument itself, so callers must pass records that outlive the use,
// as SetUp does with members. A 2400 by 1080 screen has ratio 2.22 and gets large2.
template <class T>
const T& LayoutSupportDisplay::pick(const T& normal, const T& large2, const T& equal2,
                                    const T& tablet) const {
    switch (RatioResolution::ClassOf(RatioResolution::GetResolution(engine()))) {
        case RatioResolution::ScreenClass::Large2:
            return large2;
        case RatioResolution::ScreenClass::Equal2:
            return equal2;
        case RatioResolution::ScreenClass::Tablet:
            return tablet;
        case RatioResolution::ScreenClass::Normal:
            break;
    }
    return normal;
}

void LayoutSupportDisplay::SetUp() {
    switch (layoutSupportType) {
        case LayoutSupportType::GirdLayOutGroup: {
            const auto& v = pick(gridLayoutGroupNormalRatio, gridLayoutGroupLarge2Ratio,
                                 gridLayoutGroupEqual2Ratio, gridLayoutGroupTabletRatio);
            auto* grid = gameObject().get<eng::GridLayoutGroup>();
            // useDefaultValue leaves the component as it stands; values written earlier for
            // another class are not put back.
            if (v.useDefaultValue || !grid) return;
            grid->padding({v.left, v.right, v.top, v.bottom});
            grid->spacing(v.spacing);
            grid->cellSize(v.cellsize);
            return;
        }
        case LayoutSupportType::HorizontalOrVerticalLayoutGroup: {
            const auto& v = pick(layoutGroupNormalRatio, layoutGroupLarge2Ratio,
                                 layoutGroupEqual2Ratio, layoutGroupTabletRatio);
            auto* group = gameObject().get<eng::HorizontalOrVerticalLayoutGroup>();
            if (v.useDefaultValue || !group) return;
            group->padding({v.left, v.right, v.top, v.bottom});
            group->spacing(v.spacing);
            return;
        }
        case LayoutSupportType::LayoutElement: {
            const auto& v =
                pick(layoutNormalRatio, layoutLarge2Ratio, layoutEqual2Ratio, layoutTabletRatio);
            auto* element = gameObject().get<eng::LayoutElement>();
            if (v.useDefaultValue || !element) return;
            if (!v.useRateRect) {
                element->minHeight(v.minHeight);
                element->minWidth(v.minWidth);
                return;
            }
            // Set before the target is checked, so a missing rectangle is tried again in the next
            // frame.
            isUpdate = true;
            eng::RectTransform* target = rectTarget.get();
            if (!target) return;
            // A target 600 wide and 300 high with divisors 4 and 3 gives a minimum width of 150
            // and height of 100.
            const eng::Vec2 size = target->size();
            // A divisor of 0 stands for the whole length, which gives 1 (the width is guarded
            // the same way rather than becoming infinite).
            element->minHeight(v.minHeight != 0 ? size.y / v.minHeight : 1);
            element->minWidth(v.minWidth != 0 ? size.x / v.minWidth : 1);
            return;
        }
    }
}

}  // namespace shell
