// The preference store's browser backing: one storage entry written in one call.
#include "engine/platform/web/web_storage_backing.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/prefs/store_text.h"

namespace eng {

namespace {

// clang-format off
// The stored text under key as UTF-8 (its length in *size), or null when there is none (or
// storage is unavailable, which *unavailable says). A text that UTF-8 cannot carry as it is (a
// NUL, a lone surrogate) comes back empty with *unfaithful set: the game never writes one, so
// it is damaged, and only the page's own copy of it is exact. The caller frees the result.
EM_JS(char*, pp_storage_read, (const char* key, int* size, int* unavailable, int* unfaithful), {
    var v;
    try {
        v = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
        HEAP32[unavailable >> 2] = 1;
        return 0;
    }
    if (v === null) return 0;
    for (var i = 0; i < v.length; ++i) {
        var c = v.charCodeAt(i);
        var pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < v.length &&
                   v.charCodeAt(i + 1) >= 0xDC00 && v.charCodeAt(i + 1) <= 0xDFFF;
        if (pair) {
            ++i;
        } else if (c === 0 || (c >= 0xD800 && c <= 0xDFFF)) {
            HEAP32[unfaithful >> 2] = 1;
            v = "";
            break;
        }
    }
    var n = lengthBytesUTF8(v);
    var p = _malloc(n + 1);
    stringToUTF8(v, p, n + 1);
    HEAP32[size >> 2] = n;
    return p;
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

// Copies the text under key, exactly as stored, to a free "<key>.damaged-<unix seconds>[-n]"
// and reads it back. 1 with that key in `out`; 0 with the browser's reason in `out`.
EM_JS(int, pp_storage_keep_aside, (const char* key, char* out, int n), {
    try {
        var storage = window.localStorage;
        var from = UTF8ToString(key);
        var text = storage.getItem(from);
        if (text === null) throw new Error("the stored text is gone");
        var base = from + ".damaged-" + Math.floor(Date.now() / 1000);
        var name = base;
        for (var i = 2; storage.getItem(name) !== null; ++i) name = base + "-" + i;
        storage.setItem(name, text);
        if (storage.getItem(name) !== text) throw new Error("the copy reads back different");
        stringToUTF8(name, out, n);
        return 1;
    } catch (e) {
        stringToUTF8(String(e && e.name && e.name !== "Error" ? e.name : e && e.message ? e.message : e), out, n);
        return 0;
    }
});
// clang-format on

}  // namespace

std::unique_ptr<PreferenceStore::Backing> PreferenceStore::Backing::open(
    const std::filesystem::path& file, Log& log, Values& values) {
    auto backing = std::make_unique<Backing>();
    backing->file = file;
    int size = 0, unavailable = 0, unfaithful = 0;
    char* stored = pp_storage_read(file.c_str(), &size, &unavailable, &unfaithful);
    if (unavailable) {
        // Private modes may refuse storage: play on from memory, touch nothing.
        backing->loaded = false;
        backing->refusal = "the browser's storage cannot be read";
        log.error("Preference store " + file.string() +
                  ": the browser's storage cannot be read; progress of this visit is not saved");
        return backing;
    }
    if (!stored) return backing;
    const std::string text(stored, static_cast<size_t>(size));
    std::free(stored);
    if (!unfaithful && decodeStoreText(text, values)) return backing;
    values.clear();
    char kept[256] = {};
    if (pp_storage_keep_aside(file.c_str(), kept, sizeof kept)) {
        log.error("Preference store " + file.string() + ": the stored text is damaged; kept as " +
                  kept + ", starting fresh");
        return backing;
    }
    // The only copy stays where it is: nothing of this visit is written over it.
    backing->loaded = false;
    backing->refusal = "nothing is written over the damaged stored text in this visit";
    log.error("Preference store " + file.string() +
              ": the stored text is damaged and no copy of it can be kept (" + kept +
              "); it is left as it is and progress of this visit is not saved");
    return backing;
}

bool PreferenceStore::Backing::write(const Values& values, const Dirty&, bool,
                                     std::chrono::milliseconds, std::string& error) {
    if (!loaded) {
        error = refusal;
        return false;
    }
    char why[128] = {};
    if (pp_storage_write(file.c_str(), encodeStoreText(values).c_str(), why, sizeof why))
        return true;
    error = std::string("the browser refused the write: ") + why;
    return false;
}

}  // namespace eng
