// The win popup: the rating stars one after the other, the moves and the best moves.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "menus/popup.h"

namespace menus {

class PopupWin : public Popup {
public:
    // The id of the appear animations each star carries (UIAnimation components).
    static constexpr const char* kStarAppear = "appear";
    static constexpr float kStarInterval = 0.35f;
    static constexpr float kStarSoundStep = 0.25f;

    eng::Ref<eng::Text> moveText;
    eng::Ref<eng::Text> bestMoveText;
    // First star first.
    std::vector<eng::Ref<eng::GameObject>> stars;

    // inData: star rating, moves, best moves.
    void OnShowing(const PopupData& inData) override;
    using Popup::OnShowing;

private:
    eng::Routine StarRoutine(int count);
    static void FadeInInstead(eng::GameObject& star);
};

}  // namespace menus
