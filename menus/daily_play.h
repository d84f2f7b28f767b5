// The block game's dailies: opening a date's daily on the game screen, keeping a won daily's
// result, and gathering the statistics panel's numbers.
#pragma once

#include <cstdint>

#include "block/level_block.h"
#include "common/daily/calendar.h"
#include "common/daily/stats_panel.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace menus {

// The game screen's title caption: "DAILY" over a daily's day of the month, "LEVEL" over a
// level's number.
class DailyTitle : public eng::Behaviour {
public:
    eng::Ref<eng::Text> caption;  // scene data

    void onUpdate() override;
};

class DailyPlay : public eng::Behaviour {
public:
    // Opens the date's daily on the game screen; false (one log line) when it cannot be played.
    bool Open(const common::daily::Date& date);
    // A won daily: best moves and stars, the dailies solved and the streak.
    void Won(const block::LevelBlock& level, int32_t stars);
    // The date's proven fewest moves as the move counter counts them (0 when its pack is
    // missing).
    int Optimal(const common::daily::Date& date);
    // The counter does not count the key block's slide out of the exit, an optimal solution's
    // last step: a solution of n steps is n - 1 counted moves.
    static int CountedMoves(int steps) { return steps > 0 ? steps - 1 : 0; }
    // The statistics of the packs' levels (from their stored ratings and best moves) and of
    // the dailies.
    common::daily::Stats Gather();

private:
    block::LevelBlock level_;
};

}  // namespace menus
