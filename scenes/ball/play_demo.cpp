// The ball play scene's first-level demo.
#include "scenes/ball/play_demo.h"

#include <string>

#include "ball/first_level_demo.h"
#include "common/hand_move.h"
#include "engine/ui/rect_transform.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

const eng::Color kCard = eng::Color::rgb(0xffffff, 0.9f);
const eng::Color kInk = eng::Color::rgb(0x173f3a);

eng::CanvasGroup& groupOf(eng::GameObject& g) {
    eng::CanvasGroup* group = g.get<eng::CanvasGroup>();
    return group ? *group : g.add<eng::CanvasGroup>();
}

}  // namespace

void addFirstLevelDemo(eng::GameObject& safe, ball::Board& board) {
    eng::RectTransform* tiles = board.rt.get();
    eng::GameObject* root = tiles ? tiles->gameObject().parent() : nullptr;
    eng::GameObject* header = safe.find("Header");
    if (!root || !header) return;

    // Drawn after the tiles, hint and ball layers, with the same origin and units.
    auto& layer = element(*root, "DemoRegion");
    layer.rect()->pivot(tiles->pivot());
    layer.rect()->place(tiles->anchoredPosition(), tiles->sizeDelta());
    auto& handObject = element(layer, "DemoHand");
    handObject.rect()->anchor({0, 0}).place({0, 0}, {0, 0});
    auto& hand = handObject.add<common::HandMove>();
    auto& picture = image(handObject, "HandImage", "hand");
    picture.raycastTarget(false);
    handObject.localPosition(common::HandMove::kParked);

    auto& goal = image(*header, "GoalLine", "", kCard);
    goal.cornerRadius(46);
    goal.raycastTarget(false);
    // On the header's star row, wherever the header's layout puts it.
    eng::GameObject* middleStar = header->find("StarSlot1");
    const float row = middleStar ? middleStar->rect()->anchoredPosition().y : -430;
    // Across the header less a margin, which the narrower sideways column keeps too.
    goal.gameObject().rect()->anchors({0, 1}, {1, 1}).place({0, row}, {-100, 96});
    auto& text =
        label(goal.gameObject(), "Goal", "Slide the tiles to join the track", 48, kInk, true);
    text.gameObject().rect()->place({0, 0}, {920, 90});
    text.shrinkToFit(0.6f);

    auto& demo = layer.add<ball::FirstLevelDemo>();
    demo.board = board;
    demo.hand = hand;
    demo.handImage = picture.gameObject().rect();
    demo.goal = goal.gameObject();
    for (int i = 0; i < 3; ++i)
        if (eng::GameObject* slot = header->find("StarSlot" + std::to_string(i)))
            demo.hiddenWhileShown.emplace_back(groupOf(*slot));
}

}  // namespace scenes
