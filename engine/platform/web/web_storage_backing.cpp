// The preference store's browser backing: one storage entry written in one call.
#include "engine/platform/web/web_storage_backing.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/prefs/store_text.h"

namespace eng {

namespace {

// clang-format off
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
// clang-format on

}  // namespace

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
    if (!decodeStoreText(text, values)) {
        values.clear();
        char why[128] = {};
        pp_storage_write((file.string() + ".damaged").c_str(), text.c_str(), why, sizeof why);
        log.error("Preference store " + file.string() + ": the stored text is damaged; kept as " +
                  file.string() + ".damaged, starting fresh");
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
    if (pp_storage_write(file.c_str(), encodeStoreText(values).c_str(), why, sizeof why))
        return true;
    error = std::string("the browser refused the write: ") + why;
    return false;
}

}  // namespace eng
