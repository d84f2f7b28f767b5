// Rectangle and canvas-group lookups of interface panels.
#include "common/ui_panel.h"

#include "engine/core/game_object.h"

namespace common {

// Finds a panel's rectangle and canvas group on its own game object, keeping the group in a
// tracked reference.
eng::RectTransform* UIPanel::RectT() const { return gameObject().rect(); }

eng::CanvasGroup& UIPanel::CG() {
    eng::CanvasGroup* group = canvasGroup.get();
    // A cached group that is gone or being destroyed forces a new lookup.
    if (!group || group->destroying()) {
        group = gameObject().get<eng::CanvasGroup>();
        if (!group) group = &gameObject().add<eng::CanvasGroup>();
        canvasGroup = group;
    }
    return *group;
}

}  // namespace common
