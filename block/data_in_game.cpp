// Reading and writing the settings record as a compact JSON object.
#include "block/data_in_game.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace block {

namespace {

// Field names and members in field order; reading and writing share the table.
template <class F>
void EachField(DataInGame& d, F&& f) {
    f("starInGame", d.starInGame);
    f("goldInGame", d.goldInGame);
    f("sound", d.sound);
    f("music", d.music);
    f("currentBeginnerLevel", d.currentBeginnerLevel);
    f("currentMediumLevel", d.currentMediumLevel);
    f("currentAdvanceLevel", d.currentAdvanceLevel);
    f("currentExpertLevel", d.currentExpertLevel);
    f("currentMasterLevel", d.currentMasterLevel);
}

}  // namespace

DataInGame DataInGame::Load(const eng::PreferenceStore& prefs) {
    const std::string text = prefs.getString(kKey, "");
    if (text.empty()) return SetValueDefault();
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        prefs.log().warning("DataInGame: the stored text is not a JSON object; using defaults");
        return SetValueDefault();
    }
    // Read as the stored record: members that are absent stay 0. Only what the game writes is
    // taken: switches 0 or 1, counts 0 or more; anything else reads as its default.
    DataInGame d{0, 0, 0, 0, 0, 0, 0, 0, 0};
    DataInGame defaults = SetValueDefault();
    std::vector<int32_t> fallback;
    EachField(defaults, [&](const char*, int32_t& field) { fallback.push_back(field); });
    size_t index = 0;
    EachField(d, [&](const char* name, int32_t& field) {
        const int32_t byDefault = fallback[index++];
        const auto it = doc.find(name);
        if (it == doc.end()) return;
        const std::string_view n = name;
        const int64_t hi = n == "sound" || n == "music" ? 1 : std::numeric_limits<int32_t>::max();
        if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= hi) {
            field = static_cast<int32_t>(it->get<int64_t>());
            return;
        }
        prefs.log().error(std::string("[Prefs] DataInGame member ") + name +
                          " is not a whole number from 0 to " + std::to_string(hi) +
                          "; it reads as " + std::to_string(byDefault));
        field = byDefault;
    });
    return d;
}

std::string DataInGame::ToJson() const {
    nlohmann::ordered_json j;
    DataInGame copy = *this;
    EachField(copy, [&](const char* name, int32_t& field) { j[name] = field; });
    return j.dump();
}

void DataInGame::SaveData(eng::PreferenceStore& prefs) const { prefs.setString(kKey, ToJson()); }

}  // namespace block
