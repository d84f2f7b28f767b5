// The level generator: climbs over layouts toward clusters whose farthest position is far from a
// solution, and keeps the farthest position of every new cluster whose length is wanted.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "puzzles/block/board.h"
#include "puzzles/block/canonical.h"

namespace puzzles::block {

struct GeneratorOptions {
    int count = 60;    // levels wanted
    int minMoves = 1;  // optimal lengths wanted, inclusive
    int maxMoves = 51;
    uint64_t seed = 1;
    size_t walks = 2000;  // most climbs tried before giving up on filling every length
    int steps = 400;      // changes tried per climb
    int threads = 1;      // the result does not depend on it
    // Clusters above this size are left unfinished and unscored. Long puzzles live in much
    // smaller ones, and a few loose layouts would otherwise cost more than a whole climb.
    size_t mostStates = 150000;
};

struct GeneratedLevel {
    Board board;                 // the position farthest from a solution in its cluster
    std::vector<Step> solution;  // optimal; the last step takes the key block to the exit
    CanonicalCode cluster;       // the cluster's id
    size_t clusterSize = 0;
    int moves() const { return static_cast<int>(solution.size()); }
};

struct GeneratorProgress {
    size_t walks = 0;        // climbs done
    size_t evaluations = 0;  // clusters explored
    size_t known = 0;        // changes that landed in a cluster the climb had explored
    size_t kept = 0;         // distinct clusters of a wanted length found
    int longest = 0;         // longest of those
};

// Levels ordered by optimal length (ties by cluster id), at most `count` of them, spread over the
// lengths wanted (the longest lengths first when some are rare). The same options give the same
// levels, whatever the number of threads.
std::vector<GeneratedLevel> GeneratePack(
    const GeneratorOptions& options,
    const std::function<void(const GeneratorProgress&)>& progress = {});

}  // namespace puzzles::block
