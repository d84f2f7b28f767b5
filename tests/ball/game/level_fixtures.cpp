// Sample ball level records for the tests.
#include "tests/ball/game/level_fixtures.h"

#include <fstream>
#include <sstream>

namespace ball::testing {

// Supplies level records to the tests, as raw fixture text found under the compile-time
// PP_SOURCE_DIR or as a level built in memory.
std::filesystem::path FixturesDir() {
    return std::filesystem::path(PP_SOURCE_DIR) / "tests" / "ball" / "game" / "fixtures";
}

std::string ReadFixture(const std::string& relative) {
    // Binary mode keeps the bytes as stored, without newline translation. A file that cannot be
    // opened gives an empty string, not an error.
    std::ifstream in(FixturesDir() / relative, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Level SmallLevel() {
    using T = TileKinds::Type;
    using P = TileKinds::Path;
    Level level;
    level.mode = Level::LevelMode::Star;
    level.size = 3;
    level.targetMove = 2;
    // Row by row from (0, 0): seven entries for nine cells, so (1, 2) and (2, 2) have none. The
    // stars sit at indexes 1, 3 and 6.
    level.maps = {
        {T::Start, {P::Right}, false},
        {T::Normal, {P::Left, P::Right}, true},
        {T::Goal, {P::Left}, false},
        {T::Normal, {P::Up, P::Down}, true},
        {T::Fixed, {}, false},
        {T::None, {}, false},
        {T::Normal, {P::Down, P::Right}, true},
    };
    level.hintPath = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    return level;
}

}  // namespace ball::testing
