// balltool daily: writes the daily puzzles (a file of records per weekday) or checks them.
#include <cstdio>

#include "ball/format/daily_bands.h"
#include "ball/format/level_writer.h"
#include "tools/balltool/commands.h"
#include "tools/balltool/daily_check.h"
#include "tools/balltool/daily_plans.h"
#include "tools/balltool/level_files.h"

namespace balltool {

namespace {

// Works through the weekdays in order and writes each file before planning the next, so a failure
// returns 1 with the earlier days' files already written.
int Generate(const std::filesystem::path& out, int threads) {
    for (int day = 0; day < 7; ++day) {
        puzzles::ball::WorldPlan plan = PlanOfDailyWeekday(day);
        plan.threads = threads;
        // Progress goes to stderr, leaving stdout to the summary lines.
        const auto levels = puzzles::ball::GenerateWorld(plan, [&](const auto& p) {
            std::fprintf(stderr, "%s: %zu jobs, %d of %d placed\n",
                         ball::kDailyDayNames[static_cast<size_t>(day)], p.jobs, p.placed,
                         plan.count);
        });
        // Stops before writing, so a day that came up short never replaces its file.
        if (static_cast<int>(levels.size()) != plan.count) {
            std::fprintf(stderr, "%s: the lengths wanted were not all found\n",
                         ball::kDailyDayNames[static_cast<size_t>(day)]);
            return 1;
        }
        std::string text;
        for (const auto& level : levels) {
            text += ball::WriteLevel(RecordOf(level));
            // Adds the newline just when the record lacks one: CheckDay splits on newlines and
            // would count a blank line as a level.
            if (text.back() != '\n') text += '\n';
        }
        if (!tools::WriteText(DailyFile(out, day), text)) {
            std::fprintf(stderr, "cannot write %s\n", DailyFile(out, day).string().c_str());
            return 1;
        }
        // The range shown is taken from the first and last level, so it relies on their being
        // ordered by moves.
        std::printf("%s: %zu levels, %d to %d moves\n",
                    ball::kDailyDayNames[static_cast<size_t>(day)], levels.size(),
                    levels.front().moves(), levels.back().moves());
    }
    return 0;
}

}  // namespace

int DailyCommand(const Args& args) {
    std::string error;
    const auto opt = ParseOptions(args, {"--out", "--check", "--threads"}, error);
    // Each count is 0 or 1, so equal counts mean both options or neither were given; exactly one
    // must be.
    if (!opt || (opt->count("--out") == opt->count("--check"))) {
        std::fprintf(stderr,
                     "balltool daily: %s\nusage: balltool daily --out DIR [--threads T] | "
                     "--check DIR\n",
                     opt ? "give --out or --check" : error.c_str());
        return 2;
    }
    // Checking uses one thread per weekday, so --threads has no effect on this path.
    if (opt->count("--check")) {
        const std::vector<std::string> problems = CheckDaily(opt->at("--check"));
        for (const std::string& p : problems) std::printf("%s\n", p.c_str());
        std::printf("%zu problems in the daily levels\n", problems.size());
        // Exit code 1 means problems were found, apart from 2 for a bad command line.
        return problems.empty() ? 0 : 1;
    }
    const auto threads = ThreadsOption(*opt, "daily");
    // ThreadsOption has already printed its message.
    if (!threads) return 2;
    return Generate(opt->at("--out"), *threads);
}

}  // namespace balltool
