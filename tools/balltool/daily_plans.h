// The plans of the ball game's daily puzzles: one per weekday, its band's lengths on boards of
// the band's size with the recipes of the shipped world of that size.
#pragma once

#include "puzzles/ball/generator.h"

namespace balltool {

puzzles::ball::WorldPlan PlanOfDailyWeekday(int weekday);

}  // namespace balltool
