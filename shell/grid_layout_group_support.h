// Keeps a grid's cell as large as a reference rectangle, on start and while the layout settles
// after a screen size change.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "shell/window_change_action.h"

namespace shell {

class GridLayoutGroupSupport : public eng::Behaviour, public IWindowChangeAction {
public:
    eng::Ref<eng::GridLayoutGroup> layoutGroup;  // the grid on this element
    eng::Ref<eng::RectTransform> rectDefault;    // scene data

    void onStart() override;
    void WindowChangeStart() override {}
    void WindowChangeUpdate() override { FitCell(); }

private:
    eng::Routine setUp();
    void FitCell();
};

}  // namespace shell
