// Checks every level of a pack folder with the game's own parser and the solver.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace blocktool {

struct PackSummary {
    std::string name;
    int id = 0;
    int starRequest = 0;
    std::vector<int> moves;  // optimal length of each level, level 1 first
};

struct CheckReport {
    std::vector<std::string> problems;  // one line each; empty when everything passes
    std::vector<PackSummary> packs;
    int levels = 0;
    int shortest = 0;
    int longest = 0;

    bool ok() const { return problems.empty(); }
    // One line: the verdict, levels, packs, shortest and longest optimal length.
    std::string Summary() const;
};

// With a pack list (packs.json) in dir, the packs it names, in its order; otherwise every other
// .json file of dir, by name. Each level must parse without a log line, have usable hints that
// solve it optimally, match its stored length, and be the farthest position of its cluster; the
// levels of a pack must be ordered by length, no two levels may share a cluster, and the pack
// list must number its packs by position with star prices rising from 0.
CheckReport CheckPacks(const std::filesystem::path& dir, int threads);

}  // namespace blocktool
