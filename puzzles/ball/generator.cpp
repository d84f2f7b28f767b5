// Generates a world: explores components in parallel jobs, then fits them to the lengths.
#include "puzzles/ball/generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <thread>

#include "puzzles/ball/component.h"
#include "puzzles/ball/layout.h"
#include "puzzles/ball/text.h"

namespace puzzles::ball {
namespace {

// What one job found: a whole component, with the first position met at every distance.
struct Found {
    bool kept = false;
    Position solved;
    std::vector<Key> atDistance;  // index d: the first key at distance d
    int farthest = 0;
};

Found RunJob(const WorldPlan& plan, size_t job, ComponentSearch& search) {
    Found f;
    Random random(plan.seed, job);
    const Recipe& recipe = plan.recipes[job % plan.recipes.size()];
    f.solved = BuildSolved(recipe, random);
    if (f.solved.size() == 0) return f;
    const auto layout = Layout::Make(f.solved);
    if (!layout) return f;
    const Component& c = search.Explore(*layout, *layout->Encode(f.solved), plan.mostStates);
    if (!c.whole || c.farthest < 2) return f;
    f.kept = true;
    f.farthest = c.farthest;
    f.atDistance.assign(static_cast<size_t>(c.farthest) + 1, 0);
    std::vector<bool> met(static_cast<size_t>(c.farthest) + 1, false);
    for (size_t i = 0; i < c.keys.size(); ++i) {
        const size_t d = c.distance[i];
        if (!met[d]) {
            met[d] = true;
            f.atDistance[d] = c.keys[i];
        }
    }
    return f;
}

// Gives every wanted length (longest first) the unused component whose farthest distance is
// the smallest that reaches it. Answers the component per length, or fewer when short.
std::vector<size_t> Fit(const std::vector<int>& lengths, const std::vector<Found>& found) {
    std::multimap<int, size_t> byReach;
    for (size_t j = 0; j < found.size(); ++j) {
        if (found[j].kept) byReach.emplace(found[j].farthest, j);
    }
    std::vector<size_t> chosen(lengths.size(), SIZE_MAX);
    for (size_t i = lengths.size(); i-- > 0;) {
        auto it = byReach.lower_bound(lengths[i]);
        if (it == byReach.end()) return {};
        chosen[i] = it->second;
        byReach.erase(it);
    }
    return chosen;
}

Position PositionAt(const Found& f, int distance) {
    return Layout::Make(f.solved)->Decode(f.atDistance[static_cast<size_t>(distance)]);
}

// Fit, leaving out a component whose position would repeat an earlier level's layout (two
// jobs can meet the same component).
std::vector<size_t> FitDistinct(const std::vector<int>& lengths, std::vector<Found>& found) {
    while (true) {
        std::vector<size_t> chosen = Fit(lengths, found);
        if (chosen.empty()) return chosen;
        std::map<std::string, size_t> seen;
        bool repeated = false;
        for (size_t i = 0; i < chosen.size() && !repeated; ++i) {
            const auto [it, added] =
                seen.emplace(ToText(PositionAt(found[chosen[i]], lengths[i])), chosen[i]);
            if (!added) {
                found[std::max(it->second, chosen[i])].kept = false;
                repeated = true;
            }
        }
        if (!repeated) return chosen;
    }
}

}  // namespace

std::vector<int> WantedLengths(const WorldPlan& plan) {
    std::vector<int> lengths;
    for (int i = 0; i < plan.count; ++i) {
        const double t = plan.count > 1 ? static_cast<double>(i) / (plan.count - 1) : 0.0;
        lengths.push_back(static_cast<int>(
            std::lround(plan.shortest + (plan.longest - plan.shortest) * std::pow(t, plan.curve))));
    }
    return lengths;
}

std::vector<int> TrackTilesAtStart(const Position& start, const Solution& solution) {
    // Follow each tile by the cell it started in.
    std::vector<int> origin(static_cast<size_t>(start.cellCount()));
    std::iota(origin.begin(), origin.end(), 0);
    Position played = start;
    for (const Slide& s : solution.slides) {
        const int to = played.Neighbour(s.from, s.toward);
        played.Apply(s);
        std::swap(origin[static_cast<size_t>(s.from)], origin[static_cast<size_t>(to)]);
    }
    std::vector<int> cells;
    for (int c : solution.track.cells) cells.push_back(origin[static_cast<size_t>(c)]);
    return cells;
}

std::vector<GeneratedLevel> GenerateWorld(
    const WorldPlan& plan, const std::function<void(const GeneratorProgress&)>& progress) {
    const std::vector<int> lengths = WantedLengths(plan);
    std::vector<Found> found;
    std::vector<size_t> chosen;
    GeneratorProgress report;
    const size_t threads = static_cast<size_t>(std::max(1, plan.threads));
    // Jobs run in fixed batches, so the components met do not depend on the threads.
    constexpr size_t batch = 64;
    while (chosen.empty() && found.size() < plan.mostJobs) {
        const size_t first = found.size();
        found.resize(first + batch);
        std::atomic<size_t> next{first};
        std::vector<std::thread> pool;
        for (size_t t = 0; t < threads; ++t) {
            pool.emplace_back([&] {
                ComponentSearch search;
                for (size_t j = next++; j < first + batch; j = next++) {
                    found[j] = RunJob(plan, j, search);
                }
            });
        }
        for (auto& t : pool) t.join();
        report.jobs = found.size();
        report.components = 0;
        for (const Found& f : found) {
            if (!f.kept) continue;
            ++report.components;
            report.longest = std::max(report.longest, f.farthest);
        }
        chosen = FitDistinct(lengths, found);
        if (chosen.empty()) {
            // How many of the longest lengths already fit, for the progress line.
            int placed = 0;
            for (int k = 1; k <= plan.count; ++k) {
                std::vector<int> tail(lengths.end() - k, lengths.end());
                if (Fit(tail, found).empty()) break;
                placed = k;
            }
            report.placed = placed;
        } else {
            report.placed = plan.count;
        }
        if (progress) progress(report);
    }
    if (chosen.empty()) return {};

    // Prove every level with the solver, in parallel; its answer is the level's length.
    std::vector<GeneratedLevel> levels(lengths.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            Solver solver;
            for (size_t i = next++; i < levels.size(); i = next++) {
                GeneratedLevel& level = levels[i];
                level.job = chosen[i];
                level.position = PositionAt(found[chosen[i]], lengths[i]);
                level.solution = solver.Solve(level.position);
                const int every = std::max(1, plan.starEvery);
                level.star = static_cast<int>(i) % every == every - 1;
                const std::vector<int> track = TrackTilesAtStart(level.position, level.solution);
                if (level.star && track.size() >= 4) {
                    // Three of the track's tiles other than the start, at random.
                    Random random(plan.seed ^ 0x5A17, chosen[i]);
                    std::vector<int> options(track.begin() + 1, track.end());
                    for (size_t k = 0; k < 3; ++k) {
                        const size_t pick =
                            k +
                            static_cast<size_t>(random.Below(static_cast<int>(options.size() - k)));
                        std::swap(options[k], options[pick]);
                        level.stars.push_back(options[k]);
                    }
                    std::sort(level.stars.begin(), level.stars.end());
                } else {
                    level.star = false;
                }
            }
        });
    }
    for (auto& t : pool) t.join();
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        return a.moves() != b.moves() ? a.moves() < b.moves() : a.job < b.job;
    });
    return levels;
}

}  // namespace puzzles::ball
