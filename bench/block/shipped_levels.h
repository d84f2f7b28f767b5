// The shipped block levels as the benchmarks read them, and the figures that pick the slowest.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "block/format/pack_files.h"
#include "puzzles/block/board.h"

namespace bench::block {

struct Shipped {
    std::vector<::block::PackLevel> all;
    std::vector<::block::PackLevel> master;
    std::vector<puzzles::block::Board> allBoards;
    std::vector<puzzles::block::Board> masterBoards;
    std::vector<std::string> allNames;  // "Pack n", n from 1, parallel to allBoards
    std::vector<std::string> packs;     // the packs' names in their order
    std::vector<size_t> packOf;         // each level's pack, parallel to allBoards
};

const Shipped& Levels();

// The shipped level with the largest cluster, which takes its distance map longest to make.
size_t LargestCluster();
// Per pack, in pack order, the level with the largest cluster.
const std::vector<size_t>& LargestClusterOfEachPack();
// The shipped level the solver takes longest over (the best of five solves each).
size_t SlowestToSolve();

}  // namespace bench::block
