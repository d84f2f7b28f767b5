// The block game's first-level goal line.
#include "scenes/block/game_demo.h"

#include "block/first_level_demo.h"
#include "scenes/block/game_widgets.h"

namespace scenes {

void buildFirstLevelDemo(eng::GameObject& gameScreen, eng::GameObject& host) {
    auto& pill = image(gameScreen, "GoalLine", "", look::card);
    pill.cornerRadius(50);
    pill.raycastTarget(false);
    pill.gameObject().rect()->anchor({0.5f, 1}).place({0, -520}, {980, 100});
    caption(pill.gameObject(), "Goal", "Slide the red block out through the exit", {0, 0},
            {920, 90}, 48, look::ink, true);
    auto& demo = host.add<block::FirstLevelDemo>();
    demo.goal = pill.gameObject();
    if (eng::GameObject* balance = gameScreen.find("GameBalance")) {
        eng::CanvasGroup* group = balance->get<eng::CanvasGroup>();
        demo.hiddenWhileShown.emplace_back(group ? *group : balance->add<eng::CanvasGroup>());
    }
}

}  // namespace scenes
