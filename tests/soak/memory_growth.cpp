// The second half's slope by least squares.
#include "tests/soak/memory_growth.h"

namespace soak {

Growth secondHalfGrowth(const std::vector<apptest::MemorySample>& memory) {
    Growth g;
    if (memory.empty()) return g;
    const double end = memory.back().seconds, half = end / 2;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& m : memory) {
        if (m.seconds < half) continue;
        const double x = m.seconds - half, y = static_cast<double>(m.residentKb) / 1024;
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    g.samples = static_cast<int>(n);
    const double spread = n * sxx - sx * sx;
    if (n < 2 || spread <= 0) return g;
    const double perSecond = (n * sxy - sx * sy) / spread;
    g.mbPerMinute = perSecond * 60;
    g.mbOverSecondHalf = perSecond * (end - half);
    return g;
}

}  // namespace soak
