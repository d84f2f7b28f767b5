// Range-checked reads of the block game's stored numbers.
#include "block/stored_value.h"

#include "engine/prefs/checked_int.h"

namespace block {

int32_t StoredValue::Int(const eng::PreferenceStore& prefs, std::string_view key, int32_t lo,
                         int32_t hi, int32_t fallback) {
    return eng::CheckedInt(prefs, key, lo, hi, fallback);
}

}  // namespace block
