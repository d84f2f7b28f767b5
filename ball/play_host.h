// What the play board asks of the scene's controller above it: whether the level is solved, and
// the two moments of a solve it reports. MainController answers, and gives itself to the board
// before it loads the level.
#pragma once

namespace ball {

class PlayHost {
public:
    virtual ~PlayHost() = default;
    // The level is solved (MainController::isComplete): nothing on the board acts any more.
    virtual bool LevelSolved() const = 0;
    // The track is complete: the solve's bookkeeping.
    virtual void OnComplete() = 0;
    // The ball is at the goal: the win dialog follows.
    virtual void OnBallToGoal() = 0;
};

}  // namespace ball
