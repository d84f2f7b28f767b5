// balltool's checks of the daily levels: each weekday's file on a thread of its own, then the
// repeats over the week.
#include "tools/balltool/daily_check.h"

#include <array>
#include <map>
#include <thread>
#include <utility>

#include "ball/format/daily_bands.h"
#include "tools/balltool/world_check.h"
#include "tools/text_files/text_files.h"

namespace balltool {

namespace {

// What one weekday's thread hands back. Layouts are kept here rather than compared at once,
// because a repeat may sit in another weekday's file.
struct DayChecked {
    std::vector<std::string> problems;
    std::vector<std::pair<std::string, std::string>> layouts;  // layout, level name
};

// Touches no shared result, so the seven calls can run side by side. The day indexes both tables
// and must be 0 to 6.
DayChecked CheckDay(const std::filesystem::path& dir, int day) {
    DayChecked out;
    const ball::DailyBand& band = ball::kDailyBands[static_cast<size_t>(day)];
    const std::string dayName = ball::kDailyDayNames[static_cast<size_t>(day)];
    const auto text = tools::ReadText(DailyFile(dir, day));
    if (!text) {
        out.problems.push_back(dayName + ": missing");
        return out;
    }
    int count = 0;
    size_t at = 0;
    while (at < text->size()) {
        size_t end = text->find('\n', at);
        if (end == std::string::npos) end = text->size();
        const std::string line = text->substr(at, end - at);
        // Stepping past the newline means a final newline adds no extra level, while an empty line
        // in the middle is still checked and counted as one.
        at = end + 1;
        // Numbering starts at 0, and the count rises before the level is read, so an unreadable
        // line does not also show up as a wrong total.
        const std::string name = dayName + " " + std::to_string(count++);
        std::string layout;
        const LevelFacts facts = CheckLevelText(name, line, out.problems, &layout);
        if (!facts.read) continue;
        if (facts.size != band.size) out.problems.push_back(name + ": not the band's board size");
        // Both ends of the band are allowed.
        if (facts.proven < band.shortest || facts.proven > band.longest)
            out.problems.push_back(name + ": optimum " + std::to_string(facts.proven) +
                                   " outside the band");
        out.layouts.emplace_back(layout, name);
    }
    if (count != ball::kDailyPerWeekday)
        out.problems.push_back(dayName + ": " + std::to_string(count) + " levels");
    return out;
}

}  // namespace

std::filesystem::path DailyFile(const std::filesystem::path& dir, int weekday) {
    return dir / (std::string(ball::kDailyDayNames[static_cast<size_t>(weekday)]) + ".jsonl");
}

std::vector<std::string> CheckDaily(const std::filesystem::path& dir) {
    std::array<DayChecked, 7> days;
    {
        // Leaving this block joins the threads, so every result is complete before the merge below
        // reads it.
        std::vector<std::jthread> pool;
        for (int day = 0; day < 7; ++day)
            pool.emplace_back(
                [&days, &dir, day] { days[static_cast<size_t>(day)] = CheckDay(dir, day); });
    }
    std::vector<std::string> problems;
    std::map<std::string, std::string> layouts;
    for (const DayChecked& d : days) {
        problems.insert(problems.end(), d.problems.begin(), d.problems.end());
        for (const auto& [layout, name] : d.layouts) {
            // The first level with a layout stays in the map, so three copies give two problems,
            // both naming the first in weekday order.
            const auto [it, added] = layouts.emplace(layout, name);
            if (!added) problems.push_back(name + ": the same layout as " + it->second);
        }
    }
    return problems;
}

}  // namespace balltool
