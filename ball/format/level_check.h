// The rules a decoded ball level must meet before the game may use it.
#pragma once

#include <optional>
#include <string>

#include "ball/format/level.h"

namespace ball {

// Nothing when the level is sound, else the first broken rule in words. Includes CheckNumbers.
std::optional<std::string> CheckLevel(const Level& level);

// Nothing when every number of the record is finite, else which is not: JSON has no word for
// infinity or NaN, so a record that holds one cannot be written and read back.
std::optional<std::string> CheckNumbers(const Level& level);

}  // namespace ball
