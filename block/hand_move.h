// The pointing hand of the hint playback; shared with the ball game's first-level demo, so it
// lives in common/.
#pragma once

#include "common/hand_move.h"

namespace block {

using HandMove = common::HandMove;

}  // namespace block
