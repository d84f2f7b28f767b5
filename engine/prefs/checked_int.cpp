// Reading a stored whole number under the one policy: the default for anything the game could
// not have written, one line per damaged value, nothing written back.
#include "engine/prefs/checked_int.h"

#include <string>
#include <variant>

#include "engine/prefs/preference_store.h"

namespace eng {

std::int32_t CheckedInt(const PreferenceStore& prefs, std::string_view key, std::int32_t lo,
                        std::int32_t hi, std::int32_t fallback, std::string_view tag) {
    const PreferenceStore::Value* stored = prefs.find(key);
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
    if (prefs.firstReport(key))
        prefs.log().warning(std::string(tag) + " " + std::string(key) + " " + what +
                            "; it reads as " + std::to_string(fallback));
    return fallback;
}

}  // namespace eng
