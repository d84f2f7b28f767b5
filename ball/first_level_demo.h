// The ball game's first level teaches its goal: the pointing hand shows the first slide of an
// optimal solution and a one-line goal sits in the header's star row, until the player's first
// move of the visit (a restart that empties the history brings it back). After the first solve
// of that level (remembered under a key of its own) it never shows again. It only reads the
// board.
#pragma once

#include <vector>

#include "ball/board.h"
#include "common/hand_move.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace ball {

class FirstLevelDemo : public eng::Behaviour {
public:
    static constexpr const char* kWonKey = "FirstLevelWon_Ball";
    static constexpr float kHandShare = 0.8f;  // the hand's side, in cells

    // Scene data.
    eng::Ref<Board> board;
    eng::Ref<common::HandMove> hand;         // under a layer with the board's own origin
    eng::Ref<eng::RectTransform> handImage;  // sized to the level's cells when shown
    eng::Ref<eng::GameObject> goal;
    // What the goal line stands in place of (made transparent while it shows).
    std::vector<eng::Ref<eng::CanvasGroup>> hiddenWhileShown;

    bool Showing() const { return showing_; }
    // The level being played is the first level of the first world.
    bool OnFirstLevel() const;

    void onStart() override;
    void onUpdate() override;

private:
    bool Wanted() const;
    bool Show();
    void Hide();
    void Look(bool shown);
    bool showing_ = false;
    bool unsolvable_ = false;    // the solver found no first slide here: nothing to show
    bool solvedBefore_ = false;  // a stored best: solved before the key was kept
};

}  // namespace ball
