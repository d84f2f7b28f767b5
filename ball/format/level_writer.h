// Writes a ball level as one line of compact JSON that ReadLevel reads back unchanged.
#pragma once

#include <string>

#include "ball/format/level.h"

namespace ball {

// Members in the record's field order; whole hint coordinates are written as integers. The
// record's numbers must be finite (CheckNumbers in level_check.h): JSON has no word for the
// others, so they would come out as null, which no reader takes.
std::string WriteLevel(const Level& level);

}  // namespace ball
