// Text assets and JSON records by path below the assets folder, read once and cached.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng {

class Resources {
public:
    Resources(std::filesystem::path root, Log& log) : root_(std::move(root)), log_(log) {}
    const std::filesystem::path& root() const { return root_; }
    // The text of assets/<path>, or nothing (and one log line) when it cannot be read.
    const std::string* text(const std::string& path);
    // Parsed JSON of assets/<path>; nothing when missing or malformed (one log line).
    std::optional<nlohmann::json> json(const std::string& path);
    bool exists(const std::string& path) const;
    // Paths that begin with prefix are read from dir instead of the assets folder (the level
    // editor's --levels-dir).
    void mount(std::string prefix, std::filesystem::path dir);
    // The file a resource path stands for.
    std::filesystem::path file(const std::string& path) const;
    // An installed assets folder is read only; mounted folders stay writable.
    bool readOnly() const { return readOnly_; }
    void readOnly(bool value) { readOnly_ = value; }
    // Whether the game may write the file a resource path stands for.
    bool writable(const std::string& path) const;

    // Replaces the cached record at path (after the file was rewritten), so later lookups see
    // it at once; nothing records that the path has no usable record. Pointers handed out
    // earlier stay valid: a replaced record is updated in place, a dropped one is kept aside.
    template <class T>
    T* store(const std::string& path, std::optional<T> value) {
        cache_.erase(path);
        auto& slot = records_[std::make_pair(std::type_index(typeid(T)), path)];
        if (!value) {
            if (slot) retired_.push_back(std::move(slot));
            slot.reset();
        } else if (slot) {
            *static_cast<T*>(slot.get()) = std::move(*value);
        } else {
            slot = std::make_shared<T>(std::move(*value));
        }
        return static_cast<T*>(slot.get());
    }

    // The record of type T decoded from assets/<path>, kept here for the store's life so the
    // pointer stays valid; nothing when the text is missing or decode refuses it (decode
    // returns std::optional<T> and logs its own reason). Either answer is remembered.
    template <class T, class Decode>
    T* record(const std::string& path, Decode&& decode) {
        auto key = std::make_pair(std::type_index(typeid(T)), path);
        auto it = records_.find(key);
        if (it == records_.end()) {
            std::shared_ptr<void> made;
            if (std::optional<std::string> content = read(path)) {
                if (std::optional<T> value = decode(*content))
                    made = std::make_shared<T>(std::move(*value));
            }
            it = records_.emplace(std::move(key), std::move(made)).first;
        }
        return static_cast<T*>(it->second.get());
    }

private:
    // Reads the file afresh; nothing (and one log line) when it cannot be read.
    std::optional<std::string> read(const std::string& path) const;

    std::filesystem::path root_;
    std::vector<std::pair<std::string, std::filesystem::path>> mounts_;
    Log& log_;
    bool readOnly_ = false;
    std::map<std::string, std::optional<std::string>> cache_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> records_;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace eng
