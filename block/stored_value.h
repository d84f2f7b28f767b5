// The one checked read of a number the block game stored: only what the game itself can write is
// taken; anything else reads as the default, with one log line.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace block {

class StoredValue {
public:
    StoredValue() = delete;

    // The whole number under `key` when it lies in [lo, hi]; `fallback` when absent. A value of
    // another kind (a text, a float) or out of range reads as `fallback` too: it is logged once
    // and the entry removed, so it is neither reported every frame nor written back.
    static int32_t Int(eng::PreferenceStore& prefs, std::string_view key, int32_t lo, int32_t hi,
                       int32_t fallback);
};

}  // namespace block
