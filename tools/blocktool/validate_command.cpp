// blocktool validate: every level of a pack folder through the game's parser and the solver.
#include <algorithm>
#include <cstdio>
#include <thread>

#include "tools/blocktool/commands.h"
#include "tools/blocktool/pack_check.h"

namespace blocktool {

// Runs the pack check on one folder with a thread per reported processor, then prints the
// problems, a line per pack and the summary. All of this goes to standard output, and the exit
// code follows the report's verdict.
int ValidateCommand(const Args& args) {
    if (args.size() != 1) {
        std::fputs("usage: blocktool validate DIR\n", stderr);
        return 2;
    }
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const CheckReport report = CheckPacks(args[0], threads);
    for (const auto& problem : report.problems) std::printf("%s\n", problem.c_str());
    for (const auto& pack : report.packs) {
        // Levels out of order are still recorded, so the ends of the list can't stand for the
        // extremes. An empty pack shows 0 to 0.
        const auto [lo, hi] =
            pack.moves.empty() ? std::pair{0, 0}
                               : std::pair{*std::min_element(pack.moves.begin(), pack.moves.end()),
                                           *std::max_element(pack.moves.begin(), pack.moves.end())};
        std::printf("%s: %zu levels, %d to %d moves\n", pack.name.c_str(), pack.moves.size(), lo,
                    hi);
    }
    std::printf("%s\n", report.Summary().c_str());
    return report.ok() ? 0 : 1;
}

}  // namespace blocktool
