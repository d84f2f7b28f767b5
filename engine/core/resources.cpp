// Reading text assets from the assets folder.
#include "engine/core/resources.h"

#include <fstream>
#include <sstream>

namespace eng {

const std::string* Resources::text(const std::string& path) {
    auto it = cache_.find(path);
    if (it == cache_.end()) it = cache_.emplace(path, read(path)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<std::string> Resources::read(const std::string& path) const {
    std::ifstream in(root_ / path, std::ios::binary);
    if (!in) {
        log_.error("[Resources] Cannot read asset " + path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> Resources::json(const std::string& path) {
    const std::string* t = text(path);
    if (!t) return std::nullopt;
    auto parsed = nlohmann::json::parse(*t, nullptr, false);
    if (parsed.is_discarded()) {
        log_.error("[Resources] Malformed JSON in asset " + path);
        return std::nullopt;
    }
    return parsed;
}

bool Resources::exists(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::exists(root_ / path, ec);
}

}  // namespace eng
