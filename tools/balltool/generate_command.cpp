// balltool generate: the shipped worlds from their built-in plans.
#include <chrono>
#include <cstdio>

#include "ball/format/level_writer.h"
#include "tools/balltool/commands.h"
#include "tools/balltool/level_files.h"
#include "tools/balltool/world_check.h"
#include "tools/balltool/world_plans.h"

namespace balltool {

// Turns each built-in plan into level files, one world at a time: options are checked first, then
// GenerateWorld fills a whole world in memory, and only a complete world is written. Progress and
// errors go to stderr, the summary per world to stdout. The exit code is 2 for bad arguments, 1
// when a world falls short or a write fails, and 0 otherwise.
int GenerateCommand(const Args& args) {
    std::string error;
    const auto opt = ParseOptions(args, {"--out", "--world", "--threads"}, error);
    if (!opt || !opt->count("--out")) {
        // ParseOptions has already set the error when it returns nothing; only a missing --out
        // still needs its text.
        if (opt) error = "--out is required";
        std::fprintf(stderr,
                     "balltool generate: %s\nusage: balltool generate --out DIR "
                     "[--world W] [--threads T]\n",
                     error.c_str());
        return 2;
    }
    int first = 0;
    int last = kWorlds - 1;
    if (opt->count("--world")) {
        const auto w = ParseNumber(opt->at("--world"), 0, kWorlds - 1);
        if (!w) {
            // The 4 here is kWorlds - 1 written out, so the two must change together.
            std::fputs("balltool generate: --world must be 0 to 4\n", stderr);
            return 2;
        }
        first = last = static_cast<int>(*w);
    }
    const auto threads = ThreadsOption(*opt, "generate");
    if (!threads) return 2;
    const std::filesystem::path out = opt->at("--out");
    int failures = 0;
    for (int w = first; w <= last; ++w) {
        puzzles::ball::WorldPlan plan = PlanOfWorld(w);
        plan.threads = *threads;
        const auto t0 = std::chrono::steady_clock::now();
        auto seconds = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        };
        const auto levels = puzzles::ball::GenerateWorld(plan, [&](const auto& p) {
            std::fprintf(stderr,
                         "world %d: %zu jobs, %zu components, farthest %d, %d of %d lengths "
                         "placed, %.0f s\n",
                         w, p.jobs, p.components, p.longest, p.placed, plan.count, seconds());
        });
        // A short world writes no files, but the later worlds still run and the exit code becomes
        // 1.
        if (static_cast<int>(levels.size()) != plan.count) {
            std::fprintf(stderr, "world %d: the lengths wanted were not all found\n", w);
            ++failures;
            continue;
        }
        std::vector<int> lengths;
        for (size_t l = 0; l < levels.size(); ++l) {
            lengths.push_back(levels[l].moves());
            if (!tools::WriteText(LevelFile(out, w, static_cast<int>(l)),
                                  ball::WriteLevel(RecordOf(levels[l])) + "\n")) {
                std::fprintf(stderr, "world %d: cannot write level %zu\n", w, l);
                // A failed write ends the whole run at once; files written before it stay on disk.
                return 1;
            }
        }
        // The front and back lengths are printed as the extremes, which relies on GenerateWorld
        // returning the levels in rising length.
        std::printf("world %d: %dx%d, %zu levels, optimal %d / %.1f / %d, generated in %.1f s\n", w,
                    levels.front().position.size(), levels.front().position.size(), levels.size(),
                    lengths.front(), Median(lengths), lengths.back(), seconds());
    }
    return failures ? 1 : 0;
}

}  // namespace balltool
