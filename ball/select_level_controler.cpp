// Scrolling the level list to the frontier.
#include "ball/select_level_controler.h"

#include <algorithm>

#include "ball/prefs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace ball {

void SelectLevelControler::onStart() {
    BaseController::onStart();
    startRoutine(ScrollToFrontier());
}

eng::Routine SelectLevelControler::ScrollToFrontier() {
    co_await eng::WaitEndOfFrame{};
    eng::RectTransform* content = scrollContent.get();
    eng::RectTransform* view = scrollRect.get();
    if (!content || !view) co_return;
    eng::GameObject& list = content->gameObject();
    const int count = static_cast<int>(list.childCount());
    if (count == 0) co_return;
    const int k = std::clamp(Prefs::unlockedLevel(engine().prefs()), 0, count - 1);
    // Laid out by now: a button's local y is its centre below the content's top edge.
    const float y = list.child(static_cast<size_t>(k)).localPosition().y;
    // Past the content's last screenful the list would show nothing below its end.
    const float end = std::max(0.f, content->size().y - view->size().y);
    const eng::Vec3 p = list.localPosition();
    list.localPosition({p.x, std::clamp(-0.5f * view->size().y - y, 0.f, end), p.z});
}

}  // namespace ball
