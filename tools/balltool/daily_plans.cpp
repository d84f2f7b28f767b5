// The daily plans: the band of ball/format/daily_bands.h, recipes borrowed from the worlds.
#include "tools/balltool/daily_plans.h"

#include "ball/format/daily_bands.h"
#include "tools/balltool/world_plans.h"

namespace balltool {

puzzles::ball::WorldPlan PlanOfDailyWeekday(int weekday) {
    const ball::DailyBand& band = ball::kDailyBands[static_cast<size_t>(weekday)];
    // The world whose boards have the band's size and whose lengths reach its longest.
    const int world = band.size == 4 ? 1 : band.size == 5 ? 2 : band.longest <= 30 ? 3 : 4;
    puzzles::ball::WorldPlan plan = PlanOfWorld(world);
    plan.count = ball::kDailyPerWeekday;
    plan.shortest = band.shortest;
    plan.longest = band.longest;
    plan.curve = 1.0;
    plan.seed = 0xDA11000 + static_cast<uint64_t>(weekday);
    return plan;
}

}  // namespace balltool
