// The world list's slide-in and refresh.
#include "ball/world_controller.h"

#include "ball/world_item.h"
#include "common/c_utils.h"
#include "common/reduce_motion.h"
#include "common/ui_animation.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_rebuilder.h"

namespace ball {

// Parks the children of the scroll content one canvas width along x, then lets a routine tween
// them back to x = 0 in child order. Start-up does the parking and starts the routine, which looks
// the content up again through its reference after every wait. Refreshing is separate from the
// slide: it passes the call on to the children that carry a WorldItem and moves nothing.
void WorldController::onCreate() {
    BaseController::onCreate();
    instance = this;
}

void WorldController::onStart() {
    BaseController::onStart();
    eng::GameObject* content = scrollContent.get();
    eng::RectTransform* root = rootCanvas.get();
    if (!content || !root) return;
    // Before the first frame is drawn the rectangle has no size yet.
    eng::LayoutRebuilder::forceRebuild(*root);
    const float width = root->size().x;
    for (eng::GameObject* item : common::CUtils::GetChildren(*content)) {
        const eng::Vec3 p = item->localPosition();
        // Only x is displaced; y keeps the item in its row, and SlideIn reads that y back for its
        // target.
        item->localPosition({width, p.y, 0});
    }
    startRoutine(SlideIn());
}

eng::Routine WorldController::SlideIn() {
    co_await eng::WaitSeconds{kSlideDelay};
    eng::GameObject* content = scrollContent.get();
    if (!content) co_return;
    // Items are refetched after each wait: one may have gone meanwhile.
    const size_t count = content->childCount();
    for (size_t i = 0; i < count; ++i) {
        content = scrollContent.get();
        if (!content || i >= content->childCount()) co_return;
        eng::GameObject& item = content->child(i);
        const eng::Vec3 p = item.localPosition();
        if (common::ReduceMotion::IsOn(engine())) {
            // In place at once, fading in over the slide's time.
            item.localPosition({0, p.y, 0});
            common::UIAnimation& fade = common::UIAnimation::Alpha(item, 0, 1, kSlideSeconds);
            fade.startOnFirstFrame = true;
            fade.Play();
        } else {
            engine().tweens().moveTo(item, {0, p.y, 0}, kSlideSeconds);
        }
        co_await eng::WaitSeconds{kSlideStagger};
    }
}

void WorldController::UpdateUI() {
    eng::GameObject* content = scrollContent.get();
    if (!content) return;
    for (eng::GameObject* child : common::CUtils::GetChildren(*content))
        if (WorldItem* item = child->get<WorldItem>()) item->UpdateUI();
}

}  // namespace ball
