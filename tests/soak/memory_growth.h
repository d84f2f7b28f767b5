// How far a run's memory keeps growing once its caches are full: the least-squares slope of
// resident memory over the second half of the run's time. A peak compared with a shorter run
// hides a slow leak under the caches' filling; the slope does not.
#pragma once

#include <vector>

#include "tests/support/program_run.h"

namespace soak {

struct Growth {
    double mbPerMinute = 0;
    double mbOverSecondHalf = 0;  // the slope times the second half's length
    int samples = 0;              // in the second half
};

// Nothing (all zero) when the second half holds fewer than two samples.
Growth secondHalfGrowth(const std::vector<apptest::MemorySample>& memory);

}  // namespace soak
