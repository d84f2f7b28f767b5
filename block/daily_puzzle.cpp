// Reading the daily packs.
#include "block/daily_puzzle.h"

#include "block/format/daily_bands.h"
#include "engine/core/engine.h"

namespace block {

std::optional<PackLevel> DailyPackLevel(eng::Engine& engine, const common::daily::Date& date) {
    const int weekday = common::daily::Weekday(date);
    const std::string path = DailyResource(weekday);
    const PackFile* pack = engine.resources().record<PackFile>(path, [&](const std::string& text) {
        std::string error;
        auto read = ReadPackFile(text, &error);
        if (!read) engine.log().error("Daily pack " + path + " rejected: " + error);
        return read;
    });
    if (!pack || pack->levels.empty()) return std::nullopt;
    const int n = static_cast<int>(pack->levels.size());
    return pack->levels[static_cast<size_t>(common::daily::PuzzleIndex(date, n))];
}

LevelBlock DailyLevel(eng::Engine& engine, const common::daily::Date& date) {
    LevelBlock level;
    level.gameMode = -1;
    level.dailyDate = common::daily::NumberOf(date);
    level.levelShowStage = date.day;
    level.packName = common::daily::WeekdayName(date) + " " + common::daily::IsoText(date);
    if (const auto found = DailyPackLevel(engine, date)) {
        level.data = found->layout;
        level.hintData = found->hint;
        level.Load(engine.log());
    }
    return level;
}

}  // namespace block
