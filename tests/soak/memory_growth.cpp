// The second half's slope from the trimmed means of its two quarters.
#include "tests/soak/memory_growth.h"

#include <algorithm>

namespace soak {

namespace {

// The mean without the highest and lowest tenth: jitter averages out, a spike is left out.
double trimmedMeanMb(std::vector<long> kb) {
    std::sort(kb.begin(), kb.end());
    const size_t cut = kb.size() / 10;
    double sum = 0;
    for (size_t i = cut; i < kb.size() - cut; ++i) sum += static_cast<double>(kb[i]);
    return sum / static_cast<double>(kb.size() - 2 * cut) / 1024;
}

}  // namespace

Growth secondHalfGrowth(const std::vector<apptest::MemorySample>& memory) {
    Growth g;
    if (memory.empty()) return g;
    const double end = memory.back().seconds, half = end / 2, threeQuarters = end * 3 / 4;
    std::vector<long> third, last;
    for (const auto& m : memory) {
        if (m.seconds >= threeQuarters)
            last.push_back(m.anonymousKb);
        else if (m.seconds >= half)
            third.push_back(m.anonymousKb);
    }
    if (third.empty() || last.empty() || end <= 0) return g;
    g.samples = static_cast<int>(third.size() + last.size());
    // The means stand at the middles of their quarters, a quarter of the run apart.
    g.mbOverSecondHalf = 2 * (trimmedMeanMb(last) - trimmedMeanMb(third));
    g.mbPerMinute = g.mbOverSecondHalf / (end - half) * 60;
    return g;
}

}  // namespace soak
