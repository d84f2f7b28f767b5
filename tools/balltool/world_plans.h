// The built-in plans of the five shipped worlds: board sizes, recipes, lengths and seeds.
#pragma once

#include "puzzles/ball/generator.h"

namespace balltool {

inline constexpr int kWorlds = 5;
inline constexpr int kLevelsPerWorld = 120;

puzzles::ball::WorldPlan PlanOfWorld(int world);

}  // namespace balltool
