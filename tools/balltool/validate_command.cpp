// balltool validate: every shipped level re-proven, with a report per world.
#include <algorithm>
#include <cstdio>
#include <thread>

#include "tools/balltool/commands.h"
#include "tools/balltool/world_check.h"
#include "tools/balltool/world_plans.h"

namespace balltool {

// Runs CheckShipped on a directory and prints its problems, a table row per world and a verdict;
// one problem is enough for exit code 1. The argument helpers below it also serve the generate
// command. They return nothing on bad input, and the caller then exits with 2.
int ValidateCommand(const Args& args) {
    if (args.empty()) {
        std::fputs("usage: balltool validate DIR [--threads T]\n", stderr);
        return 2;
    }
    std::string error;
    // DIR must come first; only what follows it is parsed as options.
    const auto opt = ParseOptions(Args(args.begin() + 1, args.end()), {"--threads"}, error);
    if (!opt) {
        std::fprintf(stderr, "balltool validate: %s\n", error.c_str());
        return 2;
    }
    const auto threads = ThreadsOption(*opt, "validate");
    if (!threads) return 2;
    const CheckReport report = CheckShipped(args[0], kWorlds, kLevelsPerWorld, *threads);
    for (const std::string& line : report.problems) std::printf("problem: %s\n", line.c_str());
    std::printf("world  size   levels  NoStar  Star  shortest  median  longest  solve s\n");
    for (size_t w = 0; w < report.worlds.size(); ++w) {
        const WorldFacts& f = report.worlds[w];
        int smallest = 0;
        int largest = 0;
        int read = 0;
        for (const LevelFacts& l : f.levels) {
            if (!l.read) continue;
            // The count read is still 0 at the first readable level, so that level's size replaces
            // the initial 0, which would otherwise stay the minimum.
            smallest = read == 0 ? l.size : std::min(smallest, l.size);
            largest = std::max(largest, l.size);
            ++read;
        }
        // One board size prints as 5x5, mixed sizes as 4-6, and a world with no readable level as
        // 0x0.
        const std::string sizes = smallest == largest
                                      ? std::to_string(largest) + "x" + std::to_string(largest)
                                      : std::to_string(smallest) + "-" + std::to_string(largest);
        std::printf("%5zu  %-5s  %6d  %6d  %4d  %8d  %6.1f  %7d  %7.2f\n", w, sizes.c_str(), read,
                    read - f.starLevels, f.starLevels, f.shortest, f.median, f.longest,
                    f.solveSeconds);
    }
    std::printf("slowest solve: %s, %.3f s\n", report.hardest.c_str(), report.hardestSeconds);
    std::printf("%s: %zu problems\n", report.problems.empty() ? "valid" : "INVALID",
                report.problems.size());
    return report.problems.empty() ? 0 : 1;
}

std::optional<std::map<std::string, std::string>> ParseOptions(
    const Args& args, const std::vector<std::string>& known, std::string& error) {
    std::map<std::string, std::string> out;
    // Steps over name and value together. A value is taken as it stands, even if it looks like an
    // option, and a repeated option keeps its last value.
    for (size_t i = 0; i < args.size(); i += 2) {
        if (std::find(known.begin(), known.end(), args[i]) == known.end()) {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option '" + args[i] + "' needs a value";
            return std::nullopt;
        }
        out[args[i]] = args[i + 1];
    }
    return out;
}

std::optional<int> ThreadsOption(const std::map<std::string, std::string>& options,
                                 const char* command) {
    if (!options.count("--threads")) return 8;
    const auto t = ParseNumber(options.at("--threads"), 1, 256);
    if (!t) {
        std::fprintf(stderr, "balltool %s: --threads must be a whole number from 1 to 256\n",
                     command);
        return std::nullopt;
    }
    return static_cast<int>(*t);
}

// Catches two kinds of bad text: stoll throws when there is no number or it overflows, and used
// exposes trailing characters. For "12x" used is 2 but the size is 3, so the result is nothing.
// Leading spaces pass, because stoll skips them.
std::optional<long long> ParseNumber(const std::string& text, long long lo, long long hi) {
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != text.size() || v < lo || v > hi) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace balltool
