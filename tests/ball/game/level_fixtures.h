// Sample ball level records for the tests: the files under fixtures/ and a small sound level.
#pragma once

#include <filesystem>
#include <string>

#include "ball/format/level.h"

namespace ball::testing {

// tests/ball/game/fixtures, laid out like the assets folder.
std::filesystem::path FixturesDir();
std::string ReadFixture(const std::string& relative);

// A sound 3 by 3 Star level: start (0, 0) to goal (2, 0) through (1, 0), three stars.
Level SmallLevel();

}  // namespace ball::testing
