// balltool validate's checks, level by level (in parallel) and then world by world.
#include "tools/balltool/world_check.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "ball/format/level_reader.h"
#include "ball/format/puzzle_view.h"
#include "puzzles/ball/generator.h"
#include "puzzles/ball/solver.h"
#include "puzzles/ball/text.h"
#include "tools/balltool/level_files.h"
#include "tools/balltool/world_plans.h"

namespace balltool {
namespace {

using puzzles::ball::Kind;
using puzzles::ball::Position;
using puzzles::ball::Side;
using puzzles::ball::Solution;
using puzzles::ball::Tile;

// The tile shapes the game has pictures for: start and goal with one side, movable and
// fixed tiles blank or with a straight or corner piece.
bool HasArt(const Tile& tile) {
    switch (tile.kind) {
        case Kind::None:
            return true;
        case Kind::Start:
        case Kind::Goal:
            // The size is tested first, so sides[0] is not read from an empty list.
            return tile.sides.size() == 1 && static_cast<int>(tile.sides[0]) <= 3;
        case Kind::Fixed:
        case Kind::Normal:
            if (tile.sides.empty()) return true;
            // Two different sides make a piece, straight or corner alike; one side, three sides or
            // the same side twice fail.
            return tile.sides.size() == 2 && tile.sides[0] != tile.sides[1] &&
                   static_cast<int>(tile.sides[0]) <= 3 && static_cast<int>(tile.sides[1]) <= 3;
    }
    return false;
}

// One level's result. A worker fills it, and CheckShipped reads it once the workers have been
// joined.
struct Checked {
    LevelFacts facts;
    std::string layout;  // the start layout in text form, for the repeat check
    std::vector<std::string> problems;
};

// Gathers as many problems as it can for one level, returning early only when the text is absent,
// the reader rejects it or the solver finds nothing, since later checks need those results. The
// caller owns the solver, so a worker can use one for all its levels.
Checked CheckText(const std::string& name, const std::optional<std::string>& text,
                  puzzles::ball::Solver& solver) {
    Checked c;
    auto fail = [&](const std::string& what) { c.problems.push_back(name + ": " + what); };
    if (!text) {
        fail("missing");
        return c;
    }
    const ball::LevelRead read = ball::ReadLevel(*text);
    if (!read.level) {
        fail("rejected by the reader: " + read.error);
        return c;
    }
    const ball::Level& record = *read.level;
    // From here on the level counts in its world's figures, even if a later check fails.
    c.facts.read = true;
    c.facts.size = record.size;
    c.facts.star = record.mode == ball::Level::LevelMode::Star;
    c.facts.target = record.targetMove;
    const Position start = ball::PositionOf(record);
    // The size prefix keeps boards of different sizes from comparing as the same layout.
    c.layout = std::to_string(record.size) + ":" + puzzles::ball::ToText(start);
    for (int k = 0; k < start.cellCount(); ++k) {
        if (!HasArt(start.at(k))) fail("cell " + std::to_string(k) + " holds a tile with no art");
    }
    // The hint: neighbouring cells, none twice, from the start cell to the goal cell.
    const std::vector<int> hint = ball::HintCellsOf(record);
    if (hint.size() < 2) fail("hint has fewer than two cells");
    std::set<int> distinct(hint.begin(), hint.end());
    // The set drops repeats: cells 5, 6, 5 leave two distinct against three in the hint. A -1
    // entry is reported as off the board.
    if (distinct.size() != hint.size() || distinct.count(-1))
        fail("hint repeats or leaves the board");
    for (size_t i = 1; i < hint.size(); ++i) {
        bool adjacent = false;
        for (Side s : {Side::Up, Side::Down, Side::Left, Side::Right}) {
            // The sign test comes first so that Neighbour is not asked about a negative cell.
            adjacent = adjacent || (hint[i - 1] >= 0 && start.Neighbour(hint[i - 1], s) == hint[i]);
        }
        if (!adjacent)
            fail("hint cells " + std::to_string(i - 1) + " and " + std::to_string(i) +
                 " are not neighbours");
    }
    if (!hint.empty() && (hint.front() != start.start() || hint.back() != start.goal())) {
        fail("hint does not run from the start cell to the goal cell");
    }
    // Re-prove the target and the hint.
    const auto t0 = std::chrono::steady_clock::now();
    const Solution s = solver.Solve(start);
    // Only the first solve is timed; the second one, made for some hints, is not in this figure.
    c.facts.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c.facts.expanded = s.expanded;
    // Returning here leaves proven at -1.
    if (!s.solved()) {
        fail("the solver finds no solution");
        return c;
    }
    c.facts.proven = s.moves();
    if (s.moves() != record.targetMove) {
        fail("targetMove " + std::to_string(record.targetMove) + " but the optimum is " +
             std::to_string(s.moves()));
    }
    if (s.moves() < 2) fail("solved at the start or in one move");
    // The hint is the track some optimal solution ends with: this one's, or else the best
    // solution that must end with it is as short.
    Solution along = s;
    // Several optimal solutions may end with different tracks, so a mismatch alone proves nothing.
    // The second solve is tied to the hint: with an optimum of 12, a tied result of 12 passes and
    // 14 fails. A hint under two cells is not given to the solver and fails by the comparison
    // below. The option holds a pointer to hint, which outlives the call.
    if (s.track.cells != hint && hint.size() >= 2) {
        puzzles::ball::SolverOptions options;
        options.track = &hint;
        along = solver.Solve(start, options);
    }
    if (!along.solved() || along.moves() != s.moves() || along.track.cells != hint) {
        fail("hint is not the track of an optimal solution");
    }
    // Stars ride on tiles that end on that track, never on the start tile.
    const std::vector<int> trackTiles = puzzles::ball::TrackTilesAtStart(start, along);
    for (size_t k = 0; k < record.maps.size(); ++k) {
        if (!record.maps[k].hasStar) continue;
        const int cell = static_cast<int>(k);
        if (cell == start.start() ||
            std::find(trackTiles.begin(), trackTiles.end(), cell) == trackTiles.end()) {
            fail("star on cell " + std::to_string(cell) + " is not on a tile of the optimal track");
        }
    }
    return c;
}

Checked CheckOne(const std::filesystem::path& dir, int world, int level,
                 puzzles::ball::Solver& solver) {
    return CheckText("World_" + std::to_string(world) + "/Level_" + std::to_string(level),
                     tools::ReadText(LevelFile(dir, world, level)), solver);
}

}  // namespace

// Adds to the caller's problems without clearing them. The layout comes back empty when the reader
// rejects the text.
LevelFacts CheckLevelText(const std::string& name, const std::string& text,
                          std::vector<std::string>& problems, std::string* layout) {
    puzzles::ball::Solver solver;
    Checked c = CheckText(name, text, solver);
    problems.insert(problems.end(), c.problems.begin(), c.problems.end());
    if (layout) *layout = c.layout;
    return c.facts;
}

// Takes a copy, so sorting leaves the caller's order alone. 9, 3, 8, 4 sorts to 3, 4, 8, 9 and
// gives (4 + 8) / 2.0 = 6; an empty list gives 0.
double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Works in two phases: threads check levels into separate slots, then this thread merges the slots
// in index order, so the order of problems does not depend on which worker finished first.
CheckReport CheckShipped(const std::filesystem::path& dir, int worlds, int levels, int threads) {
    const size_t total = static_cast<size_t>(worlds) * static_cast<size_t>(levels);
    std::vector<Checked> checked(total);
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back([&] {
            puzzles::ball::Solver solver;
            // The atomic increment hands each index to one worker, so slow levels do not hold up a
            // fixed share. Each worker stops at its first index past the end.
            for (size_t i = next++; i < total; i = next++) {
                // The index is world * levels + level: with 50 levels, 123 is World_2/Level_23.
                // The vector is sized beforehand and each slot has one writer, so no lock is
                // needed.
                checked[i] = CheckOne(dir, static_cast<int>(i) / levels,
                                      static_cast<int>(i) % levels, solver);
            }
        });
    }
    // The slots may be read only after this, and the workers refer to locals of this function.
    for (auto& t : pool) t.join();

    CheckReport report;
    std::map<std::string, size_t> layouts;
    for (size_t i = 0; i < total; ++i) {
        const Checked& c = checked[i];
        report.problems.insert(report.problems.end(), c.problems.begin(), c.problems.end());
        // Unread levels have empty layouts and would otherwise be reported as repeats of each
        // other.
        if (!c.facts.read) continue;
        // emplace keeps the first holder, so a third copy is also reported against the first.
        const auto [it, added] = layouts.emplace(c.layout, i);
        if (!added) {
            report.problems.push_back("World_" + std::to_string(i / levels) + "/Level_" +
                                      std::to_string(i % levels) + ": the same layout as World_" +
                                      std::to_string(it->second / levels) + "/Level_" +
                                      std::to_string(it->second % levels));
        }
        if (c.facts.seconds > report.hardestSeconds) {
            report.hardestSeconds = c.facts.seconds;
            report.hardest =
                "World_" + std::to_string(i / levels) + "/Level_" + std::to_string(i % levels);
        }
    }
    for (int w = 0; w < worlds; ++w) {
        WorldFacts facts;
        std::vector<int> lengths;
        const std::string name = "World_" + std::to_string(w);
        for (int l = 0; l < levels; ++l) {
            const LevelFacts& f = checked[static_cast<size_t>(w * levels + l)].facts;
            // Added even when unread, so that position l - 1 is still the level before.
            facts.levels.push_back(f);
            if (!f.read) continue;
            lengths.push_back(f.target);
            facts.starLevels += f.star;
            facts.solveSeconds += f.seconds;
            // Ordered by optimal length; a new board size may start lower.
            if (l > 0) {
                const LevelFacts& before = facts.levels[static_cast<size_t>(l - 1)];
                // Equal lengths pass; 9 followed by 8 on the same size is reported.
                if (before.read && before.size == f.size && before.target > f.target) {
                    report.problems.push_back(name + "/Level_" + std::to_string(l) +
                                              ": shorter than the level before it");
                }
            }
        }
        // With nothing read, min_element would return the end, which must not be dereferenced; the
        // figures stay 0.
        if (!lengths.empty()) {
            facts.shortest = *std::min_element(lengths.begin(), lengths.end());
            facts.longest = *std::max_element(lengths.begin(), lengths.end());
            facts.median = Median(lengths);
        }
        const int read = static_cast<int>(lengths.size());
        // A world with no readable level is reported here too, as both counts are 0.
        if (facts.starLevels == 0 || facts.starLevels == read) {
            report.problems.push_back(name + ": does not hold both modes");
        }
        // This world is not yet in the report, so back() is the one before it. An equal median is
        // reported as well.
        if (w > 0 && facts.median <= report.worlds.back().median) {
            report.problems.push_back(name + ": median not above the world before");
        }
        report.worlds.push_back(facts);
    }
    // The difficulty figures of the shipped set.
    if (worlds == kWorlds) {
        if (report.worlds.front().median < 5) report.problems.push_back("World_0: median below 5");
        const WorldFacts& last = report.worlds.back();
        std::vector<int> lengths;
        // Unread levels enter with target 0, so they cannot count towards the long ones.
        for (const LevelFacts& f : last.levels) lengths.push_back(f.target);
        const auto long35 =
            std::count_if(lengths.begin(), lengths.end(), [](int m) { return m >= 35; });
        if (last.median < 24) report.problems.push_back("last world: median below 24");
        if (long35 < 20)
            report.problems.push_back("last world: fewer than 20 levels of 35 moves or more");
        if (last.longest < 50) report.problems.push_back("last world: hardest below 50 moves");
    }
    return report;
}

}  // namespace balltool
