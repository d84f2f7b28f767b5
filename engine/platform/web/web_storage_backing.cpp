// The preference store's browser backing: one storage entry written in one call.
#include "engine/platform/web/web_storage_backing.h"

#include <emscripten.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

// The stored text under key, or null when there is none (or storage is unavailable, which
// *unavailable says). The caller frees the result.
EM_JS(char*, pp_storage_read, (const char* key, int* unavailable), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(key));
        if (v === null) return 0;
        var n = lengthBytesUTF8(v) + 1;
        var p = _malloc(n);
        stringToUTF8(v, p, n);
        return p;
    } catch (e) {
        HEAP32[unavailable >> 2] = 1;
        return 0;
    }
});

// 1 when written; 0 with the reason in the browser's words copied to `why` (at most n bytes).
EM_JS(int, pp_storage_write, (const char* key, const char* value, char* why, int n), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        stringToUTF8(String(e && e.name ? e.name : e), why, n);
        return 0;
    }
});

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

std::optional<std::string> latin1AsBytes(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < s.size()) {
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::string PreferenceStore::Backing::encode(const Values& values) {
    // Texts need not be UTF-8, so every key and text is carried byte for byte as code points
    // 0-255: always valid in JSON, and exact.
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        nlohmann::json entry;
        if (auto* i = std::get_if<int>(&value))
            entry = {"i", *i};
        else if (auto* f = std::get_if<float>(&value))
            entry = {"f", *f};
        else
            entry = {"s", bytesAsLatin1(std::get<std::string>(value))};
        entries[bytesAsLatin1(key)] = std::move(entry);
    }
    return nlohmann::json{{"v", 1}, {"entries", std::move(entries)}}.dump();
}

bool PreferenceStore::Backing::decode(const std::string& text, Values& values) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    auto version = doc.find("v");
    auto it = doc.find("entries");
    if (version == doc.end() || *version != 1 || it == doc.end() || !it->is_object()) return false;
    Values read;
    for (const auto& [name, entry] : it->items()) {
        auto key = latin1AsBytes(name);
        if (!key || !entry.is_array() || entry.size() != 2 || !entry[0].is_string()) return false;
        const auto& type = entry[0].get_ref<const std::string&>();
        const auto& v = entry[1];
        if (type == "i" && v.is_number_integer()) {
            read.emplace(*key, v.get<int>());
        } else if (type == "f" && (v.is_number() || v.is_null())) {
            // JSON has no NaN or infinity: those were written as null.
            read.emplace(*key, v.is_null() ? std::numeric_limits<float>::quiet_NaN() : v.get<float>());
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

std::unique_ptr<PreferenceStore::Backing> PreferenceStore::Backing::open(
    const std::filesystem::path& file, Log& log, Values& values) {
    auto backing = std::make_unique<Backing>();
    backing->file = file;
    int unavailable = 0;
    char* stored = pp_storage_read(file.c_str(), &unavailable);
    if (unavailable) {
        // Private modes may refuse storage: play on from memory, touch nothing.
        backing->loaded = false;
        log.error("Preference store " + file.string() +
                  ": the browser's storage cannot be read; progress of this visit is not saved");
        return backing;
    }
    if (!stored) return backing;
    const std::string text(stored);
    std::free(stored);
    if (!decode(text, values)) {
        values.clear();
        char why[128] = {};
        pp_storage_write((file.string() + ".damaged").c_str(), text.c_str(), why, sizeof why);
        log.error("Preference store " + file.string() +
                  ": the stored text is damaged; kept as " + file.string() +
                  ".damaged, starting fresh");
    }
    return backing;
}

bool PreferenceStore::Backing::write(const Values& values, const Dirty&, bool,
                                     std::chrono::milliseconds, std::string& error) {
    if (!loaded) {
        error = "the browser's storage cannot be read";
        return false;
    }
    char why[128] = {};
    if (pp_storage_write(file.c_str(), encode(values).c_str(), why, sizeof why)) return true;
    error = std::string("the browser refused the write: ") + why;
    return false;
}

}  // namespace eng
