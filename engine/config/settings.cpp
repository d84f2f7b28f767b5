// Reading the settings file and answering typed lookups with defaults.
#include "engine/config/settings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

// An empty file opens normally, so it is reported by parse() as malformed, not as missing.
Settings Settings::load(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.error("Settings file " + file.string() + " is missing or unreadable; using defaults");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), log, file.string());
}

Settings Settings::parse(std::string_view text, Log& log, std::string_view origin) {
    // The false turns exceptions off: bad text yields a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        log.error("Settings file " + std::string(origin) +
                  " is malformed (not valid JSON); using defaults");
        return {};
    }
    // Text such as [1, 2] is valid JSON but has no keys to look up.
    if (!doc.is_object()) {
        log.error("Settings file " + std::string(origin) +
                  " is malformed (not a JSON object); using defaults");
        return {};
    }
    return fromJson(doc);
}

Settings Settings::fromJson(const nlohmann::json& object) {
    Settings settings;
    // parse() has already ruled this out; a direct caller gets empty settings and no log line.
    if (!object.is_object()) return settings;
    for (const auto& [key, v] : object.items()) {
        // Nulls, arrays and objects match no branch below and keep this marker, so their key still
        // exists.
        Value value = Other{};
        // The unsigned test must precede the integer one, because the library's
        // is_number_integer() is true for unsigned numbers too. Values above the long long
        // maximum, such as 9223372036854775808, are stored as doubles, so getFloat() can read them
        // while getInt() falls back.
        if (v.is_boolean())
            value = v.get<bool>();
        else if (v.is_number_unsigned()) {
            auto u = v.get<unsigned long long>();
            if (u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
                value = static_cast<long long>(u);
            else
                value = static_cast<double>(u);
        } else if (v.is_number_integer())
            value = v.get<long long>();
        else if (v.is_number_float())
            value = v.get<double>();
        else if (v.is_string())
            value = v.get<std::string>();
        settings.values_.emplace(key, std::move(value));
    }
    return settings;
}

// The map's transparent comparator lets a string_view be looked up without building a string. The
// result is a copy, independent of the settings' lifetime.
std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto i = std::get_if<long long>(&it->second)) {
        // Checked before narrowing: 3000000000 answers the fallback instead of a wrapped negative
        // number.
        if (*i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max())
            return static_cast<int>(*i);
    }
    return fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto d = std::get_if<double>(&it->second)) {
        // Beyond the float range there is no float to give.
        if (std::abs(*d) > static_cast<double>(std::numeric_limits<float>::max())) return fallback;
        return static_cast<float>(*d);
    }
    // Large whole numbers are rounded to the nearest float: 16777217 comes back as 16777216.
    if (auto i = std::get_if<long long>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Accepts JSON true and false alone; 1 or "true" gives the fallback.
    if (auto b = std::get_if<bool>(&it->second)) return *b;
    return fallback;
}

bool Settings::has(std::string_view key) const { return values_.contains(key); }

}  // namespace eng
