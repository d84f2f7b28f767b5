// The block game's saved settings record, kept as a JSON object under "DataInGame".
#pragma once

#include <cstdint>
#include <string>

#include "engine/prefs/preference_store.h"

namespace block {

struct DataInGame {
    int32_t starInGame = 0;
    int32_t goldInGame = 100;
    int32_t sound = 1;
    int32_t music = 1;
    int32_t currentBeginnerLevel = 0;
    int32_t currentMediumLevel = 0;
    int32_t currentAdvanceLevel = 0;
    int32_t currentExpertLevel = 0;
    int32_t currentMasterLevel = 0;

    static constexpr const char* kKey = "DataInGame";

    static DataInGame SetValueDefault() { return {}; }
    // The stored record; the defaults when the key is absent or empty. A text that is not a JSON
    // object also gives the defaults, with one warning line.
    static DataInGame Load(const eng::PreferenceStore& prefs);
    void SaveData(eng::PreferenceStore& prefs) const;
    // Compact JSON, members in field order.
    std::string ToJson() const;

    bool operator==(const DataInGame&) const = default;
};

}  // namespace block
