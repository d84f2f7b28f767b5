// The game's settings: flat key-value pairs read once from a JSON file at start.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/log.h"

namespace eng {

class Settings {
public:
    // No settings: every getter answers its default.
    Settings() = default;
    // Reads a settings file. A missing or malformed file gives one log line and no settings.
    static Settings load(const std::filesystem::path& file, Log& log);
    // Reads settings text; `origin` names it in the log line when it is malformed.
    static Settings parse(std::string_view text, Log& log, std::string_view origin);
    // Takes the members of a JSON object (anything else gives no settings).
    static Settings fromJson(const nlohmann::json& object);

    // A key that is absent or holds another kind of value answers the default. Whole numbers
    // count as floats; numbers written with a fraction or exponent, and integers outside
    // the 32-bit range, do not count as ints.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    bool has(std::string_view key) const;
    size_t size() const { return values_.size(); }

private:
    // Objects, arrays and nulls are kept too (as Other) so has() sees them, but no getter reads
    // them.
    struct Other {
        bool operator==(const Other&) const = default;
    };
    using Value = std::variant<bool, long long, double, std::string, Other>;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace eng
