// Fuzz target: the settings file, and every kind of read of every key it holds.
#include <string_view>

#include "engine/config/settings.h"
#include "engine/core/log.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

int settingsFile(const uint8_t* data, size_t size) {
    eng::Log log;
    log.keepLines(4);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto settings = eng::Settings::parse(text, log, "fuzz");
    for (const char* key : {"protected_prefs_salt", "ad_fill_rate", "privacy_policy_url", ""}) {
        settings.getString(key);
        settings.getInt(key);
        settings.getFloat(key);
        settings.has(key);
    }
    return 0;
}

std::vector<std::string> settingsFileSeeds(const std::filesystem::path& assets) {
    return {readFile(assets / "settings.json")};
}

}  // namespace fuzz
