// The key-value preference store: answers from memory, flush() writes it durably.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/signal.h"

namespace eng {

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    // A store that lives in memory only (tests, or when the disk cannot be used).
    explicit PreferenceStore(Log& log);
    // A store backed by a SQLite database file; reads what the last complete flush wrote.
    // Only a damaged file is moved aside (one log line) for a fresh store; a healthy file that
    // cannot be written now is read as it is, or, when even that fails, left alone for the next
    // start while this run keeps its preferences in memory (one log line).
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file, Log& log);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    // The stored value, or null when the key is absent (valid until the store next changes).
    const Value* find(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    // True the first time it is asked about a key since the key was last stored or deleted, so
    // a reader that finds a damaged value says so once, not every frame (eng::CheckedInt).
    bool firstReport(std::string_view key) const;
    // Writes what changed in one transaction; false (and one log line per run of failures) when
    // it could not. The changes are kept and written by the next flush that can. Waits at most
    // `patience` for another connection's lock: none during frames, a little on exit.
    bool flush(std::chrono::milliseconds patience = std::chrono::milliseconds(0));
    // Whether there are changes that no flush has written yet (always false in memory only).
    bool unsavedChanges() const;
    // Whether the last flush failed and its changes are still unsaved.
    bool saveFailing() const { return saveFailing_ && unsavedChanges(); }
    // Why the last flush failed.
    const std::string& saveProblem() const { return saveProblem_; }
    // True once per run of failed flushes, for whoever tells the player.
    bool takeSaveNotice();

    size_t size() const;
    // Every entry as a JSON object, values as they are stored (for --dump-prefs). Texts need not
    // be UTF-8, so dump it with nlohmann::json::error_handler_t::replace.
    nlohmann::json toJson() const;
    // The log this store reports to; layers on top of the store write their lines here too.
    Log& log() const { return log_; }
    // Whether the store belongs to a file (false for a memory-only store), even one it cannot
    // write at the moment.
    bool isPersistent() const { return backing_ != nullptr; }
    // Raised with the key after a value was stored that differs from the old, or deleted
    // (an empty key after deleteAll), so labels follow their value without polling.
    Signal<std::string_view> changed;

    // Lookups by string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    // Every entry; backings read and fill it.
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    // Every entry as it is held now (for whoever reads the store as a whole).
    const Values& entries() const { return values_; }

private:
    struct Backing;

    void set(std::string_view key, Value value);
    void markDirty(std::string_view key);
    void forgetReport(std::string_view key);

    Log& log_;
    Values values_;
    std::unique_ptr<Backing> backing_;
    // What changed since the last flush, so a flush writes only that.
    std::set<std::string, std::less<>> dirty_;
    bool cleared_ = false;
    // Keys whose damaged value a reader has already reported; asking is no change of the store.
    mutable std::set<std::string, std::less<>> reported_;
    bool saveFailing_ = false;
    bool noticeDue_ = false;
    std::string saveProblem_;
};

}  // namespace eng
