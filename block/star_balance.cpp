// Reading and writing the star balance.
#include "block/star_balance.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/checked_int.h"

namespace block {

// Keeps the star count as one stored number, held between 0 and the largest 32-bit integer.
int32_t StarBalance::Get(const eng::PreferenceStore& prefs) {
    return eng::CheckedInt(prefs, kKey, 0, std::numeric_limits<int32_t>::max(), 0, "[Stars]");
}

void StarBalance::Set(eng::PreferenceStore& prefs, int32_t value) {
    prefs.setInt(kKey, std::max(0, value));
}

int32_t StarBalance::Add(eng::PreferenceStore& prefs, int32_t amount) {
    // Summed in 64 bits so a nearly full balance clamps instead of overflowing; 5 stars with
    // amount -8 give -3, stored as 0.
    const int64_t sum = static_cast<int64_t>(Get(prefs)) + amount;
    const int32_t clamped =
        static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    prefs.setInt(kKey, clamped);
    return clamped;
}

}  // namespace block
