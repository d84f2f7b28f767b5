// Reading and writing the star balance.
#include "block/star_balance.h"

#include <algorithm>
#include <limits>
#include <variant>

namespace block {

// Keeps the balance at 0 or above on each path: a bad entry is repaired when read, and both
// writers clamp before storing.
int32_t StarBalance::Get(eng::PreferenceStore& prefs) {
    const eng::PreferenceStore::Value* stored = prefs.find(kKey);
    if (!stored) return 0;
    if (const int* v = std::get_if<int>(stored); v && *v >= 0) return *v;
    prefs.log().error(
        std::string("[Stars] The stored star balance is not a whole number of 0 or ") +
        "more; it reads as 0");
    prefs.setInt(kKey, 0);
    return 0;
}

void StarBalance::Set(eng::PreferenceStore& prefs, int32_t value) {
    prefs.setInt(kKey, std::max(0, value));
}

int32_t StarBalance::Add(eng::PreferenceStore& prefs, int32_t amount) {
    // Summed in 64 bits so the clamp sees the true result: 2147483647 plus 5 stays at 2147483647,
    // and 3 minus 5 is stored as 0.
    const int64_t sum = static_cast<int64_t>(Get(prefs)) + amount;
    const int32_t clamped =
        static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    prefs.setInt(kKey, clamped);
    return clamped;
}

}  // namespace block
