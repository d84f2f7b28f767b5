// How far a run's memory keeps growing once its caches are full: the slope of its own resident
// memory (anonymous pages) over the second half of the run's time. A peak compared with a shorter
// run hides a slow leak under the caches' filling; the slope does not. It is taken between the
// means of the run's third and last quarters, each without its highest and lowest tenth, so a short
// spike (the sanitizer's leak check at exit, a burst of pictures) does not move it.
#pragma once

#include <vector>

#include "tests/support/program_run.h"

namespace soak {

struct Growth {
    double mbPerMinute = 0;
    double mbOverSecondHalf = 0;  // the slope times the second half's length
    int samples = 0;              // in the second half
};

// Nothing (all zero) when a quarter of the second half holds no sample.
Growth secondHalfGrowth(const std::vector<apptest::MemorySample>& memory);

}  // namespace soak
