// The star balance under "TotalStar_MoveBlock": earned by wins and videos, spent on hints and
// packs. Every reader and writer goes through here, so a damaged stored value is caught once.
#pragma once

#include <cstdint>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace block {

class StarBalance {
public:
    StarBalance() = delete;
    static constexpr const char* kKey = "TotalStar_MoveBlock";

    // The balance, 0 when absent. A stored value that is negative or not a whole number reads
    // as 0, logged once and left as it is (eng::CheckedInt).
    static int32_t Get(const eng::PreferenceStore& prefs);
    // Stores the balance, never below 0.
    static void Set(eng::PreferenceStore& prefs, int32_t value);
    // Adds (or with a negative amount takes) stars; the result stays between 0 and the largest
    // 32-bit value.
    static int32_t Add(eng::PreferenceStore& prefs, int32_t amount);
};

}  // namespace block
