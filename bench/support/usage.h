// What the kernel counts for this process: page faults and system time, to tell a figure's cost
// of first touching memory from the work itself.
#pragma once

#include <sys/resource.h>

namespace bench {

struct Usage {
    long faults = 0;      // minor page faults
    double systemMs = 0;  // time in the kernel
};

inline Usage UsageNow() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {u.ru_minflt, static_cast<double>(u.ru_stime.tv_sec) * 1e3 +
                             static_cast<double>(u.ru_stime.tv_usec) / 1e3};
}

}  // namespace bench
