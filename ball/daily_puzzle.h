// The ball game's dailies: the date's level of its weekday's file (shipped, generated ahead by
// balltool), the date the daily play scene opens, and the statistics of the whole game.
#pragma once

#include <optional>

#include "ball/format/level.h"
#include "common/daily/calendar.h"
#include "common/daily/stats_panel.h"

namespace eng {
class Engine;
}

namespace ball {

// The date's daily, read with the game's reader (the weekday's file read each time, only the
// level kept, by the engine's resources); nothing (one log line) when the file or that line
// cannot be read.
Level* DailyLevel(eng::Engine& engine, const common::daily::Date& date);

// The daily the daily play scene opens ("daily_ball_open", yyyymmdd); set before loading it.
void OpenDaily(eng::Engine& engine, const common::daily::Date& date);
std::optional<common::daily::Date> OpenedDaily(eng::Engine& engine);

// Levels solved and stars in either mode, levels solved in their target, and the dailies.
common::daily::Stats GatherStats(eng::Engine& engine);

}  // namespace ball
