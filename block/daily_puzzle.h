// The block game's daily puzzle of a date: the date's level of its weekday's pack (shipped,
// generated ahead by blocktool), as a level of the catalogue's kind outside every pack.
#pragma once

#include <optional>

#include "block/format/pack_files.h"
#include "block/level_block.h"
#include "common/daily/calendar.h"

namespace eng {
class Engine;
}

namespace block {

// The pack level the date plays; nothing when its weekday's pack cannot be read (one log line).
// The pack is read each time (a millisecond or two) and not kept.
std::optional<PackLevel> DailyPackLevel(eng::Engine& engine, const common::daily::Date& date);

// The date's daily as a level: parsed and checked like a pack's level, its best under the daily's
// keys. CanStart() is false when the pack is missing or the level was rejected.
LevelBlock DailyLevel(eng::Engine& engine, const common::daily::Date& date);

}  // namespace block
