// Daily files read straight from the resources' folder, past their cache.
#include "common/daily/daily_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"

namespace common::daily {

std::optional<std::string> ReadDailyFile(eng::Engine& engine, const std::string& resource) {
    std::ifstream in(engine.resources().file(resource), std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        engine.log().error("Daily file " + resource + " cannot be read");
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace common::daily
