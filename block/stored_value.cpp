// Range-checked reads of the block game's stored numbers.
#include "block/stored_value.h"

#include <string>
#include <variant>

namespace block {

int32_t StoredValue::Int(eng::PreferenceStore& prefs, std::string_view key, int32_t lo, int32_t hi,
                         int32_t fallback) {
    const eng::PreferenceStore::Value* stored = prefs.find(key);
    if (stored == nullptr) return fallback;
    std::string what;
    if (const int* v = std::get_if<int>(stored)) {
        if (*v >= lo && *v <= hi) return *v;
        what = "holds " + std::to_string(*v) + ", outside " + std::to_string(lo) + " to " +
               std::to_string(hi);
    } else if (const auto* text = std::get_if<std::string>(stored)) {
        // Never the text itself: it may be anything, of any length.
        what = "holds a text of " + std::to_string(text->size()) + " bytes, not a whole number";
    } else {
        what = "holds a fraction, not a whole number";
    }
    prefs.log().error("[Prefs] " + std::string(key) + " " + what + "; it reads as " +
                      std::to_string(fallback));
    prefs.deleteKey(key);
    return fallback;
}

}  // namespace block
