// The play scene's controller: loads the current level into the board, records a solve in the
// progress store and opens the win dialog once the ball is at the goal.
#pragma once

#include <string>

#include "ball/base_controller.h"
#include "ball/play_host.h"
#include "engine/core/tracked.h"

namespace ball {

class MainController : public BaseController, public PlayHost {
public:
    static constexpr float kWinDialogDelay = 0.5f;

    bool isComplete = false;
    // Scene data: where the player goes back to when the level cannot be loaded.
    std::string returnScene = "Home";
    // Scene data: the daily play scene plays the daily OpenedDaily names instead of the current
    // level, and keeps its result under the daily's keys (no frontier, no continue position).
    bool daily = false;
    // The daily being played (yyyymmdd, 0 none).
    int dailyDate = 0;

    inline static eng::Ref<MainController> instance;

    // The solve's bookkeeping, at the moment the track is complete: the frontier, the continue
    // position and the win's coins, flushed at once with the best moves and stars the board
    // stored just before (the whole win in one write).
    void OnComplete() override;
    // Opens the win dialog (through the scene's dialog controller) half a second from now.
    void OnBallToGoal() override;
    bool LevelSolved() const override { return isComplete; }

    void onCreate() override;
    void onStart() override;

private:
    void StartDaily();
};

}  // namespace ball
