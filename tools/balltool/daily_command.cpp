// balltool daily: writes the daily puzzles (a file of records per weekday) or checks them.
#include <cstdio>
#include <map>

#include "ball/format/daily_bands.h"
#include "ball/format/level_writer.h"
#include "tools/balltool/commands.h"
#include "tools/balltool/daily_plans.h"
#include "tools/balltool/level_files.h"
#include "tools/balltool/world_check.h"

namespace balltool {

namespace {

std::filesystem::path DayFile(const std::filesystem::path& dir, int day) {
    return dir / (std::string(ball::kDailyDayNames[static_cast<size_t>(day)]) + ".jsonl");
}

int Generate(const std::filesystem::path& out, int threads) {
    for (int day = 0; day < 7; ++day) {
        puzzles::ball::WorldPlan plan = PlanOfDailyWeekday(day);
        plan.threads = threads;
        const auto levels = puzzles::ball::GenerateWorld(plan, [&](const auto& p) {
            std::fprintf(stderr, "%s: %zu jobs, %d of %d placed\n",
                         ball::kDailyDayNames[static_cast<size_t>(day)], p.jobs, p.placed,
                         plan.count);
        });
        if (static_cast<int>(levels.size()) != plan.count) {
            std::fprintf(stderr, "%s: the lengths wanted were not all found\n",
                         ball::kDailyDayNames[static_cast<size_t>(day)]);
            return 1;
        }
        std::string text;
        for (const auto& level : levels) {
            text += ball::WriteLevel(RecordOf(level));
            if (text.back() != '\n') text += '\n';
        }
        if (!tools::WriteText(DayFile(out, day), text)) {
            std::fprintf(stderr, "cannot write %s\n", DayFile(out, day).string().c_str());
            return 1;
        }
        std::printf("%s: %zu levels, %d to %d moves\n",
                    ball::kDailyDayNames[static_cast<size_t>(day)], levels.size(),
                    levels.front().moves(), levels.back().moves());
    }
    return 0;
}

// Every level as the shipped ones are checked, its target in its weekday's band, the count
// per weekday, and no layout twice over the week.
int Check(const std::filesystem::path& dir) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> layouts;
    for (int day = 0; day < 7; ++day) {
        const ball::DailyBand& band = ball::kDailyBands[static_cast<size_t>(day)];
        const std::string dayName = ball::kDailyDayNames[static_cast<size_t>(day)];
        const auto text = tools::ReadText(DayFile(dir, day));
        if (!text) {
            problems.push_back(dayName + ": missing");
            continue;
        }
        int count = 0;
        size_t at = 0;
        while (at < text->size()) {
            size_t end = text->find('\n', at);
            if (end == std::string::npos) end = text->size();
            const std::string line = text->substr(at, end - at);
            at = end + 1;
            const std::string name = dayName + " " + std::to_string(count++);
            std::string layout;
            const LevelFacts facts = CheckLevelText(name, line, problems, &layout);
            if (!facts.read) continue;
            if (facts.size != band.size) problems.push_back(name + ": not the band's board size");
            if (facts.proven < band.shortest || facts.proven > band.longest)
                problems.push_back(name + ": optimum " + std::to_string(facts.proven) +
                                   " outside the band");
            const auto [it, added] = layouts.emplace(layout, name);
            if (!added) problems.push_back(name + ": the same layout as " + it->second);
        }
        if (count != ball::kDailyPerWeekday)
            problems.push_back(dayName + ": " + std::to_string(count) + " levels");
    }
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%zu problems in %zu daily levels\n", problems.size(), layouts.size());
    return problems.empty() ? 0 : 1;
}

}  // namespace

int DailyCommand(const Args& args) {
    std::string error;
    const auto opt = ParseOptions(args, {"--out", "--check", "--threads"}, error);
    if (!opt || (opt->count("--out") == opt->count("--check"))) {
        std::fprintf(stderr,
                     "balltool daily: %s\nusage: balltool daily --out DIR [--threads T] | "
                     "--check DIR\n",
                     opt ? "give --out or --check" : error.c_str());
        return 2;
    }
    if (opt->count("--check")) return Check(opt->at("--check"));
    const auto threads = ThreadsOption(*opt, "daily");
    if (!threads) return 2;
    return Generate(opt->at("--out"), *threads);
}

}  // namespace balltool
