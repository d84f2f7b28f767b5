// The rules a decoded ball level must meet before the game may use it.
#pragma once

#include <optional>
#include <string>

#include "ball/format/level.h"

namespace ball {

// Which rules a level is held to. Play: all of them. Draft: the level editor reopening its own
// files, which may be unfinished: a Star level need not have its three stars yet, nor a NoStar
// level be free of them (never more than three); every other rule holds.
enum class LevelRules { Play, Draft };

// Nothing when the level is sound, else the first broken rule in words. Includes CheckNumbers.
std::optional<std::string> CheckLevel(const Level& level, LevelRules rules = LevelRules::Play);

// Nothing when every number of the record is finite, else which is not: JSON has no word for
// infinity or NaN, so a record that holds one cannot be written and read back.
std::optional<std::string> CheckNumbers(const Level& level);

}  // namespace ball
