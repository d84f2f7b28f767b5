// The checks of balltool validate: every level's record rules, its target and hint re-proven
// with the solver, and the content rules of each world and of all of them together.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace balltool {

struct LevelFacts {
    bool read = false;  // the file exists and the game's reader took it
    int size = 0;
    bool star = false;
    int target = 0;
    int proven = -1;  // the solver's optimum, -1 when it found none
    double seconds = 0;
    size_t expanded = 0;
};

struct WorldFacts {
    std::vector<LevelFacts> levels;
    int shortest = 0;
    int longest = 0;
    double median = 0;
    int starLevels = 0;
    double solveSeconds = 0;  // all its levels, one thread's time summed
};

struct CheckReport {
    std::vector<WorldFacts> worlds;
    std::vector<std::string> problems;  // one line each; empty when everything passes
    std::string hardest;                // the level the solver took longest on
    double hardestSeconds = 0;
};

// Checks `worlds` worlds of `levels` levels under dir, solving on up to `threads` threads.
CheckReport CheckShipped(const std::filesystem::path& dir, int worlds, int levels, int threads);

// One level's record checks (reader, art, hint, target re-proven, stars), its problems named by
// `name`; `layout`, when given, gets the start layout in text form (for repeat checks).
LevelFacts CheckLevelText(const std::string& name, const std::string& text,
                          std::vector<std::string>& problems, std::string* layout = nullptr);

// The median of some lengths (the mean of the middle two for an even count).
double Median(std::vector<int> values);

}  // namespace balltool
