// The level generator: solved layouts from a world's recipes, each explored outward from all
// its complete layouts, and from every component one position at the distance a level wants.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "puzzles/ball/builder.h"
#include "puzzles/ball/position.h"
#include "puzzles/ball/solver.h"

namespace puzzles::ball {

struct WorldPlan {
    std::vector<Recipe> recipes;  // job j builds from recipes[j % size]
    int count = 120;
    // The lengths wanted run from shortest to longest: level i of count wants
    // shortest + (longest - shortest) * (i / (count - 1)) ^ curve, rounded.
    int shortest = 2;
    int longest = 20;
    double curve = 1.0;
    int starEvery = 2;  // every starEvery-th level is a Star level (when its track is long enough)
    uint64_t seed = 1;
    int threads = 1;                // the result does not depend on it
    size_t mostStates = 1'500'000;  // larger components are skipped
    size_t mostJobs = 20'000;       // give up when the lengths are still not all found
};

struct GeneratedLevel {
    Position position;       // the scrambled layout the player starts from
    bool star = false;       // Star mode: three stars ride on tiles of the optimal track
    std::vector<int> stars;  // the cells (of `position`) whose tiles carry them
    Solution solution;       // optimal; its track is the hint
    size_t job = 0;          // the job that built it
    int moves() const { return solution.moves(); }
};

struct GeneratorProgress {
    size_t jobs = 0;        // solved layouts explored
    size_t components = 0;  // whole components kept
    int longest = 0;        // the farthest distance met
    int placed = 0;         // levels whose length is found so far
};

// Levels ordered by optimal length (ties by job), `count` of them or fewer when the lengths
// wanted were not all found within mostJobs. The same plan gives the same levels.
std::vector<GeneratedLevel> GenerateWorld(
    const WorldPlan& plan, const std::function<void(const GeneratorProgress&)>& progress = {});

// The lengths a plan wants, shortest first.
std::vector<int> WantedLengths(const WorldPlan& plan);

// Which cells' tiles of `start` end on the track after the slides; the track's cells in
// order, each mapped back to the cell its tile started in.
std::vector<int> TrackTilesAtStart(const Position& start, const Solution& solution);

}  // namespace puzzles::ball
