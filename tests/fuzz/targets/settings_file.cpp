// Fuzz target: the settings file. Every key the input holds is read through every getter, each
// with two defaults, and must answer what the reader promises for its kind of value: a text only
// as a text, a whole number in the int range as an int and a float, other numbers as a float
// within the float range, a truth value only as one, anything else only through has().
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/config/settings.h"
#include "engine/core/log.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

namespace {

struct Expected {
    std::optional<std::string> text;
    std::optional<int> whole;
    std::optional<float> real;
    std::optional<bool> truth;
};

Expected expectedOf(const nlohmann::json& v) {
    Expected e;
    if (v.is_string()) e.text = v.get<std::string>();
    if (v.is_boolean()) e.truth = v.get<bool>();
    if (!v.is_number()) return e;
    const double d = v.get<double>();
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const auto i = v.get<long long>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            e.whole = static_cast<int>(i);
        e.real = static_cast<float>(i);
    } else if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            e.whole = static_cast<int>(u);
        if (u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            e.real = static_cast<float>(static_cast<long long>(u));
        else
            e.real = static_cast<float>(d);
    } else if (std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())) {
        e.real = static_cast<float>(d);
    }
    return e;
}

bool sameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void checkKey(const eng::Settings& settings, const std::string& key, const Expected& e) {
    const std::string where = " of key \"" + key + "\"";
    for (const char* fallback : {"", "-"})
        check(settings.getString(key, fallback) == e.text.value_or(fallback), "getString" + where);
    for (int fallback : {0, -7})
        check(settings.getInt(key, fallback) == e.whole.value_or(fallback), "getInt" + where);
    for (float fallback : {0.0f, -7.5f})
        check(sameFloat(settings.getFloat(key, fallback), e.real.value_or(fallback)),
              "getFloat" + where);
    for (bool fallback : {false, true})
        check(settings.getBool(key, fallback) == e.truth.value_or(fallback), "getBool" + where);
}

}  // namespace

int settingsFile(const uint8_t* data, size_t size) {
    eng::Log log;
    log.keepLines(4);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto settings = eng::Settings::parse(text, log, "fuzz");
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        check(settings.size() == 0, "settings taken from a text that is no JSON object");
        return 0;
    }
    check(settings.size() == doc.size(), "a key of the file is missing from the settings");
    for (const auto& [key, value] : doc.items()) {
        check(settings.has(key), "has() misses key \"" + key + "\"");
        checkKey(settings, key, expectedOf(value));
        // A key the file does not hold answers every default.
        const std::string other = key + '\x01';
        if (!doc.contains(other)) {
            check(!settings.has(other), "has() finds a key the file lacks");
            checkKey(settings, other, {});
        }
    }
    return 0;
}

std::vector<std::string> settingsFileSeeds(const std::filesystem::path& assets) {
    return {readFile(assets / "settings.json"),
            R"({"t":"x","i":-2147483648,"big":2147483648,"u":18446744073709551615,)"
            R"("f":1.5,"e":1e39,"b":true,"n":null,"o":{},"a":[1]})"};
}

}  // namespace fuzz
