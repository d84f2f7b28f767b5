// The whole preference store as one text, for a backing that replaces it in one step (the
// browser's storage): {"v":1,"entries":{key:[type,value]}} with types "i", "f" and "s". Keys and
// texts need not be UTF-8, so their bytes are carried as code points 0-255; NaN and infinities,
// which JSON lacks, read back as NaN.
#pragma once

#include <string>

#include "engine/prefs/preference_store.h"

namespace eng {

using StoreValues = PreferenceStore::Values;

std::string encodeStoreText(const StoreValues& values);
// False, leaving `values` alone, when the text is not a whole store.
bool decodeStoreText(const std::string& text, StoreValues& values);

}  // namespace eng
