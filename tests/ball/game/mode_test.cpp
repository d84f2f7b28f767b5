// The ball game's modes and the spellings the progress store keeps them under.
#include "ball/format/mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace balltest {
namespace {

TEST(BallMode, OnlyTheStoredSpellingsNameAMode) {
    struct Case {
        std::string_view text;
        std::optional<ball::Mode> mode;
    };
    const Case cases[] = {{"NoStar", ball::Mode::NoStar},
                          {"Star", ball::Mode::Star},
                          {"Classic", std::nullopt},  // the editor's label, no spelling
                          {"star", std::nullopt},
                          {"Star ", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(ball::Mode::Named(c.text), c.mode);
        if (c.mode) {
            EXPECT_EQ(c.mode->name(), c.text);
        }
    }
    // The record's LevelMode is the same enumeration.
    EXPECT_EQ(ball::Mode(ball::Level::LevelMode::Star), "Star");
    EXPECT_EQ(ball::Mode(ball::Level::LevelMode::NoStar).value(), ball::Level::LevelMode::NoStar);
}

}  // namespace
}  // namespace balltest
