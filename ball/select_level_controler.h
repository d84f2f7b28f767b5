// The level list of the current world, scrolled so the next level to play sits mid-view.
#pragma once

#include "ball/base_controller.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace ball {

class SelectLevelControler : public BaseController {
public:
    // Scene data: the parent of the LevelButtons, in level order, and the visible viewport; the
    // content hangs from the viewport's top edge (both pivots there), so its local y is how far
    // it has scrolled.
    eng::Ref<eng::RectTransform> scrollContent;
    eng::Ref<eng::RectTransform> scrollRect;

    void onStart() override;

private:
    // After the first layout, when the buttons have their places.
    eng::Routine ScrollToFrontier();
};

}  // namespace ball
