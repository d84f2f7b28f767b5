// The block game's read of a number it stored, under the engine's one checked policy.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace block {

class StoredValue {
public:
    StoredValue() = delete;

    // The whole number under `key` when it lies in [lo, hi]; `fallback` when absent. A value of
    // another kind (a text, a float) or out of range reads as `fallback` too, logged once and
    // left in the store untouched (eng::CheckedInt).
    static int32_t Int(const eng::PreferenceStore& prefs, std::string_view key, int32_t lo,
                       int32_t hi, int32_t fallback);
};

}  // namespace block
