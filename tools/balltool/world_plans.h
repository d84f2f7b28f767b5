// The built-in plans of the five shipped worlds: board sizes, recipes, lengths and seeds.
#pragma once

#include "ball/format/level.h"
#include "puzzles/ball/generator.h"

namespace balltool {

// The game's own counts.
inline constexpr int kWorlds = ball::Const::NUMWORLD;
inline constexpr int kLevelsPerWorld = ball::Const::NUMLEVEL;

puzzles::ball::WorldPlan PlanOfWorld(int world);

}  // namespace balltool
