// Text assets and JSON records by path below the assets folder, read once and cached.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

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
    Log& log_;
    std::map<std::string, std::optional<std::string>> cache_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> records_;
};

}  // namespace eng
