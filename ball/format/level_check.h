// The rules a decoded ball level must meet before the game may use it.
#pragma once

#include <optional>
#include <string>

#include "ball/format/level.h"

namespace ball {

// Nothing when the level is sound, else the first broken rule in words.
std::optional<std::string> CheckLevel(const Level& level);

}  // namespace ball
