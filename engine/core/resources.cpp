// Reading text assets from the assets folder.
#include "engine/core/resources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

// A failed read is cached as an empty optional, so a missing file is logged once and stays null
// until store() drops the entry. The returned pointer lasts until then too.
const std::string* Resources::text(const std::string& path) {
    auto it = cache_.find(path);
    if (it == cache_.end()) it = cache_.emplace(path, read(path)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<std::string> Resources::read(const std::string& path) const {
    std::ifstream in(file(path), std::ios::binary);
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
    // The false turns off exceptions, so bad input comes back as a discarded value. Only the text
    // is cached; each call parses again.
    auto parsed = nlohmann::json::parse(*t, nullptr, false);
    if (parsed.is_discarded()) {
        log_.error("[Resources] Malformed JSON in asset " + path);
        return std::nullopt;
    }
    return parsed;
}

void Resources::mount(std::string prefix, std::filesystem::path dir) {
    mounts_.emplace_back(std::move(prefix), std::move(dir));
}

std::filesystem::path Resources::file(const std::string& path) const {
    // The first mount that matches wins, by plain string prefix. With "levels/" mounted on dir,
    // "levels/a.json" becomes dir/a.json.
    for (const auto& [prefix, dir] : mounts_)
        if (path.starts_with(prefix)) return dir / path.substr(prefix.size());
    return root_ / path;
}

bool Resources::writable(const std::string& path) const {
    for (const auto& mounted : mounts_)
        if (path.starts_with(mounted.first)) return true;
    return !readOnly_;
}

bool Resources::exists(const std::string& path) const {
    std::error_code ec;
    // With the error code, a failed check returns false instead of throwing.
    return std::filesystem::exists(file(path), ec);
}

}  // namespace eng
