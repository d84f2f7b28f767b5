// The shipped worlds: 4 by 4 boards first, then 5 by 5 and 6 by 6; lengths rise world by world.
#include "tools/balltool/world_plans.h"

namespace balltool {

using puzzles::ball::Recipe;
using puzzles::ball::WorldPlan;

WorldPlan PlanOfWorld(int world) {
    WorldPlan plan;
    plan.count = kLevelsPerWorld;
    plan.seed = 0xBA11000 + static_cast<uint64_t>(world);
    // Recipe fields: size, holes, track pieces min and max, fixed pieces on and off the
    // track, blank tiles. Many blanks and a few fixed pieces keep the components small
    // enough to measure whole, which is what finds the long levels.
    switch (world) {
        case 0:
            plan.recipes = {{4, 1, 2, 6, 0, 0, 3}, {4, 1, 3, 7, 1, 0, 2}, {4, 2, 2, 6, 0, 1, 3}};
            plan.shortest = 2;
            plan.longest = 16;
            plan.curve = 1.3;
            break;
        case 1:
            plan.recipes = {{4, 1, 3, 8, 1, 1, 3}, {4, 1, 4, 9, 0, 1, 5}, {4, 1, 3, 8, 1, 0, 4}};
            plan.shortest = 6;
            plan.longest = 30;
            plan.curve = 1.2;
            break;
        case 2:
            plan.recipes = {
                {5, 1, 5, 12, 2, 3, 9}, {5, 1, 4, 10, 2, 3, 10}, {5, 1, 4, 9, 1, 2, 13}};
            plan.shortest = 8;
            plan.longest = 36;
            plan.curve = 1.3;
            break;
        case 3:
            plan.recipes = {
                {6, 1, 6, 14, 3, 6, 13}, {6, 1, 6, 12, 2, 6, 15}, {6, 1, 6, 14, 2, 5, 14}};
            plan.shortest = 10;
            plan.longest = 44;
            plan.curve = 1.2;
            break;
        default:
            plan.recipes = {
                {6, 1, 6, 14, 2, 5, 14}, {6, 1, 6, 14, 3, 6, 13}, {6, 1, 6, 12, 2, 6, 15}};
            plan.shortest = 14;
            plan.longest = 56;
            plan.curve = 1.2;
            break;
    }
    return plan;
}

}  // namespace balltool
