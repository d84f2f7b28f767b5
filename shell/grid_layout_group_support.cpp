// Grid cells that follow a reference rectangle.
#include "shell/grid_layout_group_support.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "shell/multiple_window.h"

namespace shell {

void GridLayoutGroupSupport::onStart() { startRoutine(setUp()); }

eng::Routine GridLayoutGroupSupport::setUp() {
    // The first frame's layout must be done before the reference rectangle has a size.
    co_await eng::WaitEndOfFrame{};
    layoutGroup = gameObject().get<eng::GridLayoutGroup>();
    if (MultipleWindow* w = MultipleWindow::instance.get()) w->AddWindowChange(*this);
    FitCell();
}

void GridLayoutGroupSupport::FitCell() {
    eng::RectTransform* reference = rectDefault.get();
    eng::GridLayoutGroup* grid = layoutGroup.get();
    if (!reference || !grid) return;
    eng::LayoutRebuilder::forceRebuild(*reference);
    grid->cellSize(reference->size());
}

}  // namespace shell
