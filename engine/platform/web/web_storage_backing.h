// The browser's storage behind a preference store: the whole store is one text under one key,
// so a flush replaces it in one step and a closed tab or a crash keeps the last complete flush.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/preference_store.h"

namespace eng {

struct PreferenceStore::Backing {
    using Values = PreferenceStore::Values;
    using Dirty = std::set<std::string, std::less<>>;

    // Reads the text stored under `file` (its path is the storage key; engine/prefs/store_text.h
    // gives its form) into `values`. A text that cannot be read as a store is copied exactly
    // to "<key>.damaged-<unix seconds>[-n]" (one log line) and the store starts fresh; when no
    // copy can be kept (a full quota), the text is left alone and nothing is written this run
    // (one log line). Never returns null.
    static std::unique_ptr<Backing> open(const std::filesystem::path& file, Log& log,
                                         Values& values);

    // Writes the whole store; on failure `error` says why and the storage keeps the previous
    // flush. The store is small, so every flush writes all of it.
    bool write(const Values& values, const Dirty& dirty, bool cleared,
               std::chrono::milliseconds patience, std::string& error);

    std::filesystem::path file;
    // Whether `values` started from the stored text (or there was none). When not, a write
    // would put defaults over what storage holds, so nothing is written this run.
    bool loaded = true;
    std::string refusal;  // why nothing is written, when not loaded
};

}  // namespace eng
