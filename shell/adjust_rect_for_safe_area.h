// Pulls a panel in from the unsafe screen edges (notches, rounded corners) and leaves room at
// the bottom for a banner. The insets are computed once at start from the screen and the
// platform's safe area; every frame they are applied for the current orientation.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace shell {

class AdjustRectForSafeArea : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> rectT;
    float widthScreenSafe = 0, heightScreenSafe = 0;  // unsafe length, pixels (computed)
    bool adjustForBannerAd = false;
    float bannerHeightMobile = 100;
    float bannerHeightTable = 100;
    float ratio = 2.0f;  // pixels per interface unit
    float widthTestSafe = 0, heightTestSafe = 0;
    eng::Vec2 originOffSetMax, originOffSetMin;  // the panel's own edge offsets (scene data)
    float addWidthScreenNormal = 0, addHeightScreenNormal = 0;
    float addWidthScreenRatioLarge2 = 0, addHeightcreenRatioLarge2 = 0;
    float addWidthScreenRatioTablet = 0, addHeightcreenRatioTablet = 0;
    eng::Vec2 addOffSetMaxTablet, addOffSetMinTablet;
    float widthSafe = 0, heightSafe = 0;  // computed
    int resolution = -1;
    float bannerHeight = 0;  // computed
    float ratioTablet = 1.5f;
    eng::Vec2 offSetMax, offSetMin;  // computed
    std::vector<eng::Rect> cutouts;
    // Off: the computed insets above. On: every edge is pulled in by that edge's own inset
    // (where the parent's edge is anchored on the screen's),
    // converted with the canvas's scale and measured again every frame (a rotation, a window
    // resized), with the banner room above the bottom inset; the panel's own offsets still apply.
    bool exactInsets = false;

    // Applies the computed offsets to the panel's edges.
    void UpdateUI();

    void onStart() override;
    void onUpdate() override { UpdateUI(); }

private:
    void ComputeInsets();
    void ApplyExactInsets(eng::RectTransform& rect);
};

}  // namespace shell
