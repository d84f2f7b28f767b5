// The screen on which a block level is played: starts the board when shown, hides the board
// and every popup when left.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "menus/screen.h"

namespace menus {

class GameScreen : public Screen {
public:
    // Wait between showing the screen and starting the board, and the board's own wait.
    static constexpr float kBoardDelay = 0.04f;
    static constexpr float kPlaceDelay = 0.06f;

    // The play area: the board, its background and the in-game controls.
    eng::Ref<eng::GameObject> playingObj;

    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    // Schedules the start of the board.
    void SetUpBoard();
    // Serves scene controls; no game code calls it.
    void VisibleBoardBG(bool visible);
};

}  // namespace menus
