// Fuzz target: the browser store's text, as the page finds it in storage. A text that reads is
// written and read again to the same entries (a NaN or infinity as NaN, as JSON has neither); a
// text refused leaves the store as it was.
#include "engine/prefs/store_text.h"

#include <cmath>
#include <cstring>
#include <string>

#include "tests/fuzz/targets.h"

namespace fuzz {

namespace {

bool sameValue(const eng::PreferenceStore::Value& first, const eng::PreferenceStore::Value& again) {
    if (first.index() != again.index()) return false;
    if (const auto* f = std::get_if<float>(&first)) {
        const float g = std::get<float>(again);
        if (!std::isfinite(*f)) return std::isnan(g);
        return std::memcmp(f, &g, sizeof g) == 0;
    }
    return first == again;
}

}  // namespace

int storeText(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::StoreValues values{{"untouched", std::string("as it was")}};
    if (!eng::decodeStoreText(text, values)) {
        check(values.size() == 1 && values.contains("untouched"),
              "a refused text changed the store");
        return 0;
    }
    const std::string written = eng::encodeStoreText(values);
    eng::StoreValues again;
    check(eng::decodeStoreText(written, again), "a written store is refused\n" + written);
    check(again.size() == values.size(), "a written store has other entries");
    for (const auto& [key, value] : values) {
        const auto it = again.find(key);
        check(it != again.end(), "a written store lost a key");
        check(sameValue(value, it->second), "a written store reads a value otherwise\n" + written);
    }
    check(eng::encodeStoreText(again) == written, "a store written twice gives two texts");
    return 0;
}

// A store of every kind of entry, keys and texts of any bytes among them, as the page writes it.
std::vector<std::string> storeTextSeeds(const std::filesystem::path&) {
    eng::StoreValues values{{"coins", 120},
                            {"volume", 0.75f},
                            {"nan", std::nanf("")},
                            {"name", std::string("Ball\xC3\xA9\x01\xFF", 8)},
                            {std::string("k\x00\x80", 3), std::string()}};
    return {eng::encodeStoreText(values), R"({"v":1,"entries":{}})",
            R"({"v":1,"entries":{"a":["i",-2147483648],"b":["f",null],"c":["f",1e-45]}})"};
}

}  // namespace fuzz
