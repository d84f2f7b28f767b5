// The column a screen takes in landscape.
#include "menus/landscape_column.h"

#include <algorithm>

#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace menus {

// Compares the window's shape and the wanted width with those last placed, and sets the rect again
// only when they differ or when onStart forces it. In portrait a changed width alone is ignored,
// since the rect is stretched there.
void LandscapeColumn::arrange(bool always) {
    const eng::ScreenInfo s = engine().screen();
    const bool wide = IsLandscape(s.width, s.height);
    const float want =
        sidewaysWidth > 0 && common::IsSideways(s.width, s.height) ? sidewaysWidth : width;
    if (!always && wide == landscape_ && (!wide || want == placedWidth_)) return;
    landscape_ = wide;
    placedWidth_ = want;
    eng::RectTransform* r = gameObject().rect();
    if (!r) return;
    if (wide) {
        // Wider by the left inset (a notch), which the column's safe area keeps clear.
        float inset = 0;
        if (const auto* canvas = gameObject().getInParent<eng::Canvas>()) {
            const float scale =
                canvas->computeScale(static_cast<float>(s.width), static_cast<float>(s.height));
            // The inset is in pixels, the width in canvas units: 90 pixels at scale 1.5 add 60,
            // making 880 into 940.
            if (scale > 0) inset = std::max(0.f, s.safeArea.x) / scale;
        }
        r->anchors({0, 0}, {0, 1}).pivot({0, 0.5f});
        r->place({0, 0}, {want + inset, 0});
    } else {
        r->pivot({0.5f, 0.5f});
        r->stretch();
    }
}

}  // namespace menus
