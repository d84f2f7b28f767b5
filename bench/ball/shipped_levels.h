// The shipped ball levels as the benchmarks read them, and the two that set the solver's and the
// distance map's hardest figures.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "puzzles/ball/position.h"

namespace bench::ball {

struct ShippedLevels {
    std::vector<puzzles::ball::Position> positions;
    std::vector<std::string> names;  // "World_w/Level_l", parallel to positions
};

const ShippedLevels& Levels();
inline const std::vector<puzzles::ball::Position>& Shipped() { return Levels().positions; }

// The index of the shipped level whose proof expands the most positions, or -1 when none ships.
int Hardest();
// The index of the shipped level with the largest component: the one whose distance map takes
// longest to make and holds the most.
size_t LargestComponent();

}  // namespace bench::ball
