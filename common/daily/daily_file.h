// Reading a daily file whole, each time it is needed: nothing of it is kept, so a run that opens
// many dailies holds no more than the one it plays.
#pragma once

#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace common::daily {

// The text of assets/<resource> (or a folder mounted there); nothing, with one log line, when
// it cannot be read.
std::optional<std::string> ReadDailyFile(eng::Engine& engine, const std::string& resource);

}  // namespace common::daily
