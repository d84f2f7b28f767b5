// The preference store's memory side: typed reads with defaults, change tracking, JSON dump.
#include "engine/prefs/preference_store.h"

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#if defined(__EMSCRIPTEN__)
#include "engine/platform/web/web_storage_backing.h"
#else
#include "engine/prefs/sqlite_backing.h"
#endif

namespace eng {

// backing_ stays null, and that alone makes a store memory-only: no change is marked dirty and
// flush succeeds at once.
PreferenceStore::PreferenceStore(Log& log) : log_(log) {}

// Defined here because Backing is complete only in this file, and the unique_ptr needs the whole
// type to delete it. Nothing is flushed on the way out, so the owner must flush first.
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::filesystem::path& file,
                                                       Log& log) {
    auto store = std::make_unique<PreferenceStore>(log);
    // The backing fills values_ directly and not through set, so loaded entries are neither dirty
    // nor signalled.
    store->backing_ = Backing::open(file, log, store->values_);
    return store;
}

// The stored type must match exactly: a float 3.0 under the key gives the fallback here, not 3.
int PreferenceStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : fallback;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

void PreferenceStore::setInt(std::string_view key, int value) { set(key, value); }

void PreferenceStore::setFloat(std::string_view key, float value) { set(key, value); }

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

// Storing an equal value of the same type returns early, with no write and no signal. A different
// type counts as a change, so the float 1 replaces the int 1.
void PreferenceStore::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // An unchanged value needs no write. Floats compare by bits so NaN and -0 are kept.
        bool same = it->second.index() == value.index();
        if (same) {
            // With == a NaN would differ from itself and count as changed at every set, while -0
            // stored over 0 would be dropped as equal.
            if (auto f = std::get_if<float>(&value))
                same = std::memcmp(f, &std::get<float>(it->second), sizeof(float)) == 0;
            else
                same = it->second == value;
        }
        if (same) return;
        it->second = std::move(value);
    }
    // The signal comes last, so a listener that reads the store sees the new value, and
    // unsavedChanges already counts it.
    forgetReport(key);
    markDirty(key);
    changed.emit(key);
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.contains(key); }

const PreferenceStore::Value* PreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    forgetReport(key);
    // The key is now in dirty_ but not in values_, which is how a deletion shows in what flush
    // hands to the backing.
    markDirty(key);
    changed.emit(key);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    reported_.clear();
    // cleared_ stands for the removal of everything, so the earlier dirty keys are no longer
    // needed. Without it the empty dirty_ would make flush think there is nothing to write. Keys
    // stored afterwards become dirty again as usual.
    if (backing_) {
        dirty_.clear();
        cleared_ = true;
    }
    changed.emit({});
}

// emplace says whether the key was newly added, so asking also records it: the second call for the
// same key is false until set or deleteKey forgets it, or deleteAll forgets them all.
bool PreferenceStore::firstReport(std::string_view key) const {
    return reported_.emplace(key).second;
}

void PreferenceStore::forgetReport(std::string_view key) {
    if (auto it = reported_.find(key); it != reported_.end()) reported_.erase(it);
}

void PreferenceStore::markDirty(std::string_view key) {
    if (!backing_) return;
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool PreferenceStore::flush(std::chrono::milliseconds patience) {
    // A memory-only store has nowhere to write, by design.
    if (!backing_) return true;
    if (!unsavedChanges()) {
        saveFailing_ = false;
        return true;
    }
    std::string error;
    // A failure returns before dirty_ and cleared_ are reset, so the next flush gets these changes
    // again, along with any made since.
    if (!backing_->write(values_, dirty_, cleared_, patience, error)) {
        // One line per run of failures, so a full disk does not flood the log.
        if (!saveFailing_) {
            log_.error("Preference store " + backing_->file.string() + ": flush failed (" + error +
                       "); changes are kept in memory and saved by a later flush");
            noticeDue_ = true;
        }
        // The reason is renewed at each failure, but the log line and the notice belong to the
        // first: ten failed flushes in a row give one of each.
        saveFailing_ = true;
        saveProblem_ = error;
        return false;
    }
    if (saveFailing_)
        log_.info("Preference store " + backing_->file.string() + ": saved the kept changes");
    saveFailing_ = false;
    noticeDue_ = false;
    saveProblem_.clear();
    dirty_.clear();
    cleared_ = false;
    return true;
}

bool PreferenceStore::unsavedChanges() const {
    return backing_ != nullptr && (!dirty_.empty() || cleared_);
}

// Taking the notice uses it up. Another comes only after a flush has succeeded and a later one
// fails.
bool PreferenceStore::takeSaveNotice() {
    if (!noticeDue_ || !saveFailing()) return false;
    noticeDue_ = false;
    return true;
}

size_t PreferenceStore::size() const { return values_.size(); }

nlohmann::json PreferenceStore::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        // Ints and floats become JSON numbers and texts become strings. A float is widened to
        // double, so 0.1f shows as 0.10000000149011612.
        std::visit([&out, &key](const auto& v) { out[key] = v; }, entry.second);
    }
    return out;
}

}  // namespace eng
