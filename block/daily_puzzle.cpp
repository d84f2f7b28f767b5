// Reading the daily packs.
#include "block/daily_puzzle.h"

#include "block/format/daily_bands.h"
#include "common/daily/daily_file.h"
#include "engine/core/engine.h"

namespace block {

// Turns a date into a playable level: the weekday picks the pack file, the date picks one level
// inside it, and that level's two texts are loaded into a LevelBlock. A pack that cannot be read
// or holds no levels comes back as nullopt, and DailyLevel then returns a level carrying its date
// and title but no texts.
std::optional<PackLevel> DailyPackLevel(eng::Engine& engine, const common::daily::Date& date) {
    const std::string path = DailyResource(common::daily::Weekday(date));
    const auto text = common::daily::ReadDailyFile(engine, path);
    if (!text) return std::nullopt;
    std::string error;
    auto pack = ReadPackFile(*text, &error);
    if (!pack) engine.log().error("Daily pack " + path + " rejected: " + error);
    if (!pack || pack->levels.empty()) return std::nullopt;
    const int n = static_cast<int>(pack->levels.size());
    return std::move(pack->levels[static_cast<size_t>(common::daily::PuzzleIndex(date, n))]);
}

LevelBlock DailyLevel(eng::Engine& engine, const common::daily::Date& date) {
    LevelBlock level;
    // Pack ids are list positions counted from 0, so -1 belongs to no pack.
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
