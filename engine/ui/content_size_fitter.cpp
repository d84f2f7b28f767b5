// Fitting an element to its layout sizes.
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace eng {

void ContentSizeFitter::fit(RectTransform& own, Rect parentLocal) {
    Vec2 sd = own.sizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        if (fit_[axis] == FitMode::Unconstrained) continue;
        const LayoutSizes s = LayoutRebuilder::sizesOf(own, axis);
        const float want = fit_[axis] == FitMode::MinSize ? s.min : s.preferred;
        // The size delta is what the rectangle adds to its anchors' span.
        const float span = axis == 0 ? (own.anchorMax().x - own.anchorMin().x) * parentLocal.w
                                     : (own.anchorMax().y - own.anchorMin().y) * parentLocal.h;
        (axis == 0 ? sd.x : sd.y) = want - span;
    }
    own.sizeDelta(sd);
}

}  // namespace eng
