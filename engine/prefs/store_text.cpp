// The preference store as one text, for backings that keep it whole.
#include "engine/prefs/store_text.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace eng {

namespace {

// Each byte becomes the UTF-8 form of the code point with its number: one byte below 0x80, two
// from there up. 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
std::string bytesAsLatin1(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Undoes bytesAsLatin1(): C3 A9 gives (3 << 6) | 0x29 = 0xE9. 0xC2 and 0xC3 are the lead bytes of
// code points 128 to 255; a higher one stands for a character that is no single byte, so there is
// no result.
std::optional<std::string> latin1AsBytes(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < s.size()) {
            out +=
                static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::string encodeStoreText(const StoreValues& values) {
    // Texts need not be UTF-8, so every key and text is carried byte for byte as code points
    // 0-255: always valid in JSON, and exact.
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // An int 5 under "volume" becomes "volume":["i",5]. The letter keeps the int 5 and the
        // float 5 apart, which a bare number might not.
        nlohmann::json entry;
        if (auto* i = std::get_if<int>(&value))
            entry = {"i", *i};
        else if (auto* f = std::get_if<float>(&value))
            entry = {"f", *f};
        else
            entry = {"s", bytesAsLatin1(std::get<std::string>(value))};
        entries[bytesAsLatin1(key)] = std::move(entry);
    }
    // dump() throws on strings that are not valid UTF-8, so keys and texts must have gone through
    // bytesAsLatin1() by now.
    return nlohmann::json{{"v", 1}, {"entries", std::move(entries)}}.dump();
}

bool decodeStoreText(const std::string& text, StoreValues& values) {
    // With exceptions turned off, broken text gives a discarded value instead of a throw.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    auto version = doc.find("v");
    auto it = doc.find("entries");
    if (version == doc.end() || *version != 1 || it == doc.end() || !it->is_object()) return false;
    // Entries gather here and replace `values` at the end, so a rejected entry fails the whole
    // text without a half-made store. The SQLite loader skips such rows instead.
    StoreValues read;
    for (const auto& [name, entry] : it->items()) {
        auto key = latin1AsBytes(name);
        if (!key || !entry.is_array() || entry.size() != 2 || !entry[0].is_string()) return false;
        const auto& type = entry[0].get_ref<const std::string&>();
        const auto& v = entry[1];
        if (type == "i" && v.is_number_integer() && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max()) {
            read.emplace(*key, v.get<int>());
        } else if (type == "f" && (v.is_number() || v.is_null())) {
            // JSON has no NaN or infinity: those were written as null.
            read.emplace(*key,
                         v.is_null() ? std::numeric_limits<float>::quiet_NaN() : v.get<float>());
        } else if (type == "s" && v.is_string()) {
            auto raw = latin1AsBytes(v.get<std::string>());
            if (!raw) return false;
            read.emplace(*key, std::move(*raw));
        } else {
            return false;
        }
    }
    values = std::move(read);
    return true;
}

}  // namespace eng
