// Text assets and JSON records by path below the assets folder, read once and cached.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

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

private:
    std::filesystem::path root_;
    Log& log_;
    std::map<std::string, std::optional<std::string>> cache_;
};

}  // namespace eng
