// The block game's first-level goal line.
#include "scenes/block/game_demo.h"

#include "block/first_level_demo.h"
#include "common/ui/sideways_places.h"
#include "scenes/block/game_widgets.h"

namespace scenes {

void buildFirstLevelDemo(eng::GameObject& gameScreen, eng::GameObject& host) {
    // In the balance badge's place, wherever the screen's layout puts it.
    eng::GameObject* balance = gameScreen.find("GameBalance");
    eng::GameObject& parent = balance && balance->parent() ? *balance->parent() : gameScreen;
    const eng::Vec2 at = balance ? balance->rect()->anchoredPosition() : eng::Vec2{0, -520};
    auto& pill = image(parent, "GoalLine", "", look::card);
    pill.cornerRadius(50);
    pill.raycastTarget(false);
    // As wide as the screen's column less a margin: the whole width in portrait, the column
    // beside the board in landscape, where the line is drawn a little smaller.
    pill.gameObject().rect()->anchors({0, 1}, {1, 1}).place(at, {-60, 100});
    auto& goal = caption(pill.gameObject(), "Goal", "Slide the red block out through the exit",
                         {0, 0}, {920, 90}, 48, look::ink, true);
    goal.gameObject().rect()->stretch(20, 5, 20, 5);
    // Held sideways the column leaves the board its width: the line takes two rows there,
    // reaching a little further down, rather than being drawn too small.
    auto& turned = parent.add<common::SidewaysPlaces>();
    turned.add(*pill.gameObject().rect(),
               {{0, 1}, {1, 1}, {0.5f, 0.5f}, {at.x, at.y - 35}, {-60, 170}});
    turned.onTurn = [text = eng::Ref<eng::Text>(goal)](bool sideways) {
        if (eng::Text* t = text.get()) t->wrap(sideways);
    };
    auto& demo = host.add<block::FirstLevelDemo>();
    demo.goal = pill.gameObject();
    if (balance) {
        eng::CanvasGroup* group = balance->get<eng::CanvasGroup>();
        demo.hiddenWhileShown.emplace_back(group ? *group : balance->add<eng::CanvasGroup>());
    }
}

}  // namespace scenes
