// balltool's checks of the daily levels.
#include "tools/balltool/daily_check.h"

#include <map>

#include "ball/format/daily_bands.h"
#include "tools/balltool/world_check.h"
#include "tools/text_files/text_files.h"

namespace balltool {

std::filesystem::path DailyFile(const std::filesystem::path& dir, int weekday) {
    return dir / (std::string(ball::kDailyDayNames[static_cast<size_t>(weekday)]) + ".jsonl");
}

std::vector<std::string> CheckDaily(const std::filesystem::path& dir) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> layouts;
    for (int day = 0; day < 7; ++day) {
        const ball::DailyBand& band = ball::kDailyBands[static_cast<size_t>(day)];
        const std::string dayName = ball::kDailyDayNames[static_cast<size_t>(day)];
        const auto text = tools::ReadText(DailyFile(dir, day));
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
    return problems;
}


}  // namespace balltool
