// Writes a ball level as one line of compact JSON that ReadLevel reads back unchanged.
#pragma once

#include <string>

#include "ball/format/level.h"

namespace ball {

// Members in the record's field order; whole hint coordinates are written as integers.
std::string WriteLevel(const Level& level);

}  // namespace ball
