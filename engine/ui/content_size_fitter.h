// Sizes its own element to what its layout group (or LayoutElement) asks for, per axis: the
// usual way to let a scroll view's content grow with its children.
#pragma once

#include "engine/ui/layout_controller.h"

namespace eng {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit() const { return fit_[0]; }
    void horizontalFit(FitMode m) { assign(fit_[0], m); }
    FitMode verticalFit() const { return fit_[1]; }
    void verticalFit(FitMode m) { assign(fit_[1], m); }

    void fit(RectTransform& own, Rect parentLocal) override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace eng
