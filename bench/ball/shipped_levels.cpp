// Reads every shipped ball level once and measures each on 8 threads to find the hardest.
#include "bench/ball/shipped_levels.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "ball/format/level_reader.h"
#include "ball/format/puzzle_view.h"
#include "puzzles/ball/component.h"
#include "puzzles/ball/solver.h"

namespace bench::ball {
namespace {

namespace fs = std::filesystem;
namespace pb = puzzles::ball;

// Loads the levels from their JSON files, measures each on a pool of threads and picks the index
// of the largest figure. Levels, Hardest and LargestComponent each keep their result in a
// function-local static, so the first call pays for the work and later calls return at once.
// Levels that cannot be read are left out.
std::optional<pb::Position> LoadLevel(const std::string& name) {
    std::ifstream in(fs::path(PP_SOURCE_DIR) / "assets/levels/ball" / (name + ".json"),
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const ::ball::LevelRead read = ::ball::ReadLevel(text.str());
    if (!read.level) return std::nullopt;
    return ::ball::PositionOf(*read.level);
}

// A figure of every shipped level, measured once on 8 threads, each with a Worker of its own.
template <class Worker, class Measure>
std::vector<size_t> MeasureShipped(const Measure& measure) {
    const auto& levels = Shipped();
    std::vector<size_t> figure(levels.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < 8; ++t) {
        pool.emplace_back([&] {
            Worker worker;
            // The shared counter hands each index to one thread, so threads with quick levels
            // simply take more. Each writes only its own element of a vector that is already full
            // size, so no lock is needed.
            for (size_t i = next++; i < levels.size(); i = next++)
                figure[i] = measure(worker, levels[i]);
        });
    }
    // The threads use this function's locals by reference, so they must end before it returns.
    for (auto& t : pool) t.join();
    return figure;
}

int IndexOfLargest(const std::vector<size_t>& figure) {
    if (figure.empty()) return -1;
    // On a tie the first one wins: figures 3, 9, 9 give index 1.
    return static_cast<int>(std::max_element(figure.begin(), figure.end()) - figure.begin());
}

}  // namespace

const ShippedLevels& Levels() {
    static const ShippedLevels levels = [] {
        ShippedLevels out;
        for (int w = 0; w < 5; ++w) {
            for (int l = 0; l < 120; ++l) {
                const std::string name =
                    "World_" + std::to_string(w) + "/Level_" + std::to_string(l);
                // Both lists grow together, so they stay parallel. An index counts loaded levels:
                // if only World_0/Level_5 were unreadable, index 5 would be World_0/Level_6.
                if (auto p = LoadLevel(name)) {
                    out.positions.push_back(*p);
                    out.names.push_back(name);
                }
            }
        }
        return out;
    }();
    return levels;
}

int Hardest() {
    static const int hardest = IndexOfLargest(MeasureShipped<pb::Solver>(
        [](pb::Solver& solver, const pb::Position& p) { return solver.Solve(p).expanded; }));
    return hardest;
}

size_t LargestComponent() {
    static const int largest = IndexOfLargest(
        MeasureShipped<pb::ComponentSearch>([](pb::ComponentSearch& search, const pb::Position& p) {
            const auto layout = pb::Layout::Make(p);
            return search.Explore(*layout, *layout->Encode(p), 2'000'000).keys.size();
        }));
    // The -1 of an empty list becomes 0 here, as the cast would turn it into a huge index. A
    // result of 0 therefore does not prove that a level exists.
    return static_cast<size_t>(std::max(largest, 0));
}

}  // namespace bench::ball
