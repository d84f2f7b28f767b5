// The one checked read of a whole number a game stored. Both games read their numbers back
// through it, so a damaged or out-of-range value is met with the same rule everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace eng {

class PreferenceStore;

// The whole number under `key` when it lies in [lo, hi]; `fallback` when the key is absent.
// Anything else (a text, a fraction, a number out of range) reads as `fallback` too, with one
// log line opened by `tag` the first time this value is met (not every frame). The store is
// never written: the value stays as it is until the game stores one of its own.
std::int32_t CheckedInt(const PreferenceStore& prefs, std::string_view key, std::int32_t lo,
                        std::int32_t hi, std::int32_t fallback, std::string_view tag = "[Prefs]");

}  // namespace eng
