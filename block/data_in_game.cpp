// Reading and writing the settings record as a compact JSON object.
#include "block/data_in_game.h"

#include <nlohmann/json.hpp>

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
    // Read as the stored record: members that are absent stay 0.
    DataInGame d{0, 0, 0, 0, 0, 0, 0, 0, 0};
    EachField(d, [&](const char* name, int32_t& field) {
        const auto it = doc.find(name);
        if (it != doc.end() && it->is_number_integer()) field = it->get<int32_t>();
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
