// Broken ball level records are refused with the rule they break, one case per rule.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "ball/format/level_check.h"
#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "tests/ball/game/level_fixtures.h"

namespace ball {
namespace {

using T = TileKinds::Type;
using P = TileKinds::Path;

// The sound small level with one thing broken, or a text of its own.
struct Case {
    const char* name;
    // Empty in the cases made by Text, so it may be called only when text is null.
    std::function<void(Level&)> breakIt;
    const char* text;    // used instead of the broken level when set
    const char* reason;  // part of the error
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string PointName(float v, int axis) {
    // The axis must be 0, 1 or 2, which gives the letters x, y and z: axis 2 is 'x' + 2 = 'z'.
    return std::string(1, static_cast<char>('x' + axis)) + " = " + std::to_string(v);
}

class BrokenLevel : public ::testing::TestWithParam<Case> {};

// Takes each case through text, as a stored level would come in. An edited level is first written
// out, so WriteLevel has to put down unsound records as they are and leave the refusal to
// ReadLevel.
TEST_P(BrokenLevel, IsRefusedWithItsRule) {
    const Case& c = GetParam();
    std::string text = c.text ? c.text : "";
    // The null pointer decides, not the length: the case named Empty has a text of no characters
    // and must not fall back to the small level.
    if (!c.text) {
        Level level = testing::SmallLevel();
        c.breakIt(level);
        text = WriteLevel(level);
    }
    const LevelRead read = ReadLevel(text);
    EXPECT_FALSE(read.level);
    // A substring match, so a case states just the part of the message that tells its rule from
    // the others.
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
}

// Leaves text null, which is what makes the test start from SmallLevel and apply the edit.
Case Edit(const char* name, std::function<void(Level&)> f, const char* reason) {
    return {name, std::move(f), nullptr, reason};
}
// For input that a Level cannot hold or WriteLevel would not produce, such as cut-off JSON or a
// size given as a string.
Case Text(const char* name, const char* text, const char* reason) {
    return {name, nullptr, text, reason};
}

// The edits index the small level's map: 0 start (0, 0), 1 normal (1, 0), 2 goal (2, 0), 3 normal
// (0, 1), 4 fixed (1, 1), 5 empty (2, 1), 6 normal (0, 2). Stars are on 1, 3 and 6, so clearing 6
// leaves two and setting 0 makes four. An edit may break further rules: at size 1 the seven
// entries are too many as well, yet the error has to name the size. Case names become test names,
// so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenLevel,
    ::testing::Values(
        Edit(
            "OneHintCell", [](Level& l) { l.hintPath.resize(1); }, "exactly one cell"),
        Edit(
            "NoStart",
            [](Level& l) {
                l.maps[0].type = T::Normal;
                // A normal tile with a single side breaks a rule of its own, so the former start
                // gets a second side and the missing start remains the thing to report.
                l.maps[0].paths.push_back(P::Up);
            },
            "no start tile"),
        Edit(
            "TwoStarts",
            [](Level& l) {
                // Index 5 is the empty cell (2, 1). One side is what a start tile needs, so the
                // count of starts is at fault and not the tile's shape.
                l.maps[5] = {T::Start, {P::Up}, false};
            },
            "2 start tiles"),
        Edit(
            "NoGoal", [](Level& l) { l.maps[2] = {}; }, "no goal tile"),
        Edit(
            "TwoGoals",
            [](Level& l) {
                // One side again, as a goal tile needs, so that the second goal is what gets
                // reported.
                l.maps[5] = {T::Goal, {P::Up}, false};
            },
            "2 goal tiles"),
        Edit(
            "StartWithTwoSides", [](Level& l) { l.maps[0].paths.push_back(P::Up); },
            "start tile at (0, 0) has 2 sides"),
        Edit(
            "GoalWithNoSide", [](Level& l) { l.maps[2].paths.clear(); },
            "goal tile at (2, 0) has 0 sides"),
        Edit(
            "NormalWithOneSide", [](Level& l) { l.maps[3].paths = {P::Up}; },
            "Normal tile at (0, 1) has one side"),
        Edit(
            "FixedWithOneSide", [](Level& l) { l.maps[4].paths = {P::Left}; },
            "Fixed tile at (1, 1) has one side"),
        Edit(
            "NormalWithThreeSides",
            [](Level& l) {
                l.maps[3].paths = {P::Up, P::Down, P::Left};
            },
            "Normal tile at (0, 1) has 3 sides"),
        Edit(
            "FixedWithEqualSides",
            [](Level& l) {
                // Two sides is an accepted number for a fixed tile; here the fault is that both
                // are the same.
                l.maps[4].paths = {P::Up, P::Up};
            },
            "Fixed tile at (1, 1) has two equal sides"),
        Edit(
            "SideOutsideRange", [](Level& l) { l.maps[1].paths[1] = static_cast<P>(4); },
            "side 4 outside 0-3"),
        Edit(
            "NegativeSide", [](Level& l) { l.maps[2].paths[0] = static_cast<P>(-1); },
            "side -1 outside 0-3"),
        Edit(
            "StarLevelWithTwoStars", [](Level& l) { l.maps[6].hasStar = false; },
            "Star level has 2 stars"),
        Edit(
            "StarLevelWithFourStars", [](Level& l) { l.maps[0].hasStar = true; },
            "Star level has 4 stars"),
        Edit(
            "NoStarLevelWithStars", [](Level& l) { l.mode = Level::LevelMode::NoStar; },
            "NoStar level has 3 stars"),
        Edit(
            "HintCellOffTheBoard",
            [](Level& l) {
                // Columns run from 0 to 2 at size 3, so x = 3 is the first value past the edge.
                l.hintPath[2] = {3, 0, 0};
            },
            "hint cell 2 (3, 0) is off the board"),
        Edit(
            "HintCellBelowTheBoard",
            [](Level& l) {
                l.hintPath[1] = {1, -1, 0};
            },
            "hint cell 1 (1, -1) is off the board"),
        Edit(
            "HintCellBetweenCells",
            [](Level& l) {
                // Within the board's extent but not a whole cell, and reported with the same words
                // as a cell outside it.
                l.hintPath[1] = {0.5f, 0, 0};
            },
            "hint cell 1 (0.5, 0) is off the board"),
        Edit(
            "SizeOne", [](Level& l) { l.size = 1; }, "size 1 is outside 2-8"),
        Edit(
            "SizeNine", [](Level& l) { l.size = 9; }, "size 9 is outside 2-8"),
        Edit(
            "SizeNegative", [](Level& l) { l.size = -3; }, "size -3 is outside 2-8"),
        Edit(
            "MapsLongerThanTheBoard", [](Level& l) { l.maps.resize(10); },
            "maps has 10 entries, more than 3 by 3"),
        Edit(
            "UnknownTileType", [](Level& l) { l.maps[4].type = static_cast<T>(5); },
            "unknown type 5"),
        Edit(
            "UnknownMode", [](Level& l) { l.mode = static_cast<Level::LevelMode>(2); },
            "mode 2 is neither"),
        Text("NotJson", "{\"size\":3,", "not a level record"),
        Text("TruncatedCompactForm", R"({"mode":0,"size":3,"targetMove":2,"maps":[)",
             "not a level record"),
        Text("CompactFormWithAHugeSize", R"({"mode":0,"size":30000000000,"targetMove":2})",
             "size is out of range"),
        Text("Empty", "", "not a level record"), Text("NotAnObject", "[1,2,3]", "not an object"),
        Text("ANumber", "42", "not an object"),
        Text("MapsNotAnArray", R"({"maps":{"type":0}})", "maps has the wrong kind"),
        Text("MapsEntryNotAnObject", R"({"maps":[0,1]})", "maps entry is not an object"),
        Text("SizeAsText", R"({"size":"4"})", "size is not a whole number"),
        Text("SizeAsFraction", R"({"size":4.5})", "size is not a whole number"),
        Text("TypeOutOfRange", R"({"maps":[{"type":9999999999}]})", "type is out of range"),
        Text("SideAsText", R"({"maps":[{"type":0,"paths":["Up"]}]})", "side is not a whole"),
        Text("StarAsNumber", R"({"maps":[{"type":0,"hasStar":1}]})", "hasStar is not true"),
        Text("HintNotAnObject", R"({"hintPath":[[0,0,0]]})", "hintPath entry is not an object"),
        Text("HintCoordinateAsText", R"({"hintPath":[{"x":"0"}]})", "x is not a number"),
        // Past float's range a coordinate would read as infinity, which the writer cannot write.
        Text("HintDepthBeyondFloat",
             R"({"mode":0,"size":2,"targetMove":0,"maps":[{"type":0,"paths":[3],"hasStar":false},)"
             R"({"type":1,"paths":[2],"hasStar":false}],"hintPath":[{"x":0,"y":0,"z":0},)"
             R"({"x":1,"y":0,"z":1e39}]})",
             "z is out of range"),
        // Past double's range the JSON parser refuses the number itself.
        Text("HintDepthBeyondDouble", R"({"hintPath":[{"x":0,"y":0,"z":-1e400}]})", "bad JSON"),
        Text("HintAcrossBeyondFloat", R"({"hintPath":[{"x":3.5e38}]})", "x is out of range")),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The editor reopens its own unfinished levels: only the star count is let go, and never past
// three stars.
TEST(DraftRules, LetGoOfTheStarCountAndNothingElse) {
    struct Draft {
        const char* name;
        std::function<void(Level&)> edit;
        // When set, a part of the error expected under the draft rules.
        const char* draftRefusal;  // nothing: the draft rules read it
    };
    const Draft cases[] = {
        {"StarLevelWithTwoStars", [](Level& l) { l.maps[6].hasStar = false; }, nullptr},
        {"StarLevelWithNoStars",
         [](Level& l) {
             for (TileP& t : l.maps) t.hasStar = false;
         },
         nullptr},
        {"NoStarLevelWithStars", [](Level& l) { l.mode = Level::LevelMode::NoStar; }, nullptr},
        {"FourStars", [](Level& l) { l.maps[0].hasStar = true; }, "4 stars, more than three"},
        {"NoStart",
         [](Level& l) {
             // Two sides keep the normal tile sound, so the draft refusal comes from the missing
             // start.
             l.maps[0] = {T::Normal, {P::Up, P::Right}, false};
         },
         "no start tile"},
        {"OneHintCell", [](Level& l) { l.hintPath.resize(1); }, "exactly one cell"},
    };
    for (const Draft& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = testing::SmallLevel();
        c.edit(level);
        const std::string text = WriteLevel(level);
        // Each case here is refused under the ordinary rules, so a draft that does load shows what
        // the draft rules let go.
        EXPECT_FALSE(ReadLevel(text).level);
        const LevelRead draft = ReadLevel(text, LevelRules::Draft);
        if (c.draftRefusal) {
            EXPECT_FALSE(draft.level);
            EXPECT_NE(draft.error.find(c.draftRefusal), std::string::npos) << draft.error;
        } else {
            ASSERT_TRUE(draft.level) << draft.error;
            // Loading as a draft must not repair anything: the level comes back with the wrong
            // star count it was written with.
            EXPECT_EQ(*draft.level, level);
        }
    }
    // A sound level reads the same under both.
    EXPECT_EQ(ReadLevel(WriteLevel(testing::SmallLevel()), LevelRules::Draft).level,
              ReadLevel(WriteLevel(testing::SmallLevel())).level);
}

// A record built in memory may hold what no text can: it is refused before anything is written.
TEST(BrokenLevel, ANumberThatIsNotFiniteIsRefused) {
    // JSON has no spelling for these values, so the checks are called on the record directly
    // instead of going through text.
    for (float bad :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        for (int axis = 0; axis < 3; ++axis) {
            Level level = testing::SmallLevel();
            Vec3& h = level.hintPath[1];
            (axis == 0 ? h.x : axis == 1 ? h.y : h.z) = bad;
            SCOPED_TRACE(PointName(bad, axis));
            const auto numbers = CheckNumbers(level);
            // A value here is the refusal message; a sound level gives none, as the last line of
            // the test confirms.
            ASSERT_TRUE(numbers);
            EXPECT_NE(numbers->find("hint cell 1 has a coordinate that is not finite"),
                      std::string::npos)
                << *numbers;
            // An infinite x or y is off the board too. Equal results show that CheckLevel reports
            // the number itself before any rule about cells.
            EXPECT_EQ(CheckLevel(level), numbers);
        }
    }
    EXPECT_FALSE(CheckNumbers(testing::SmallLevel()));
}

}  // namespace
}  // namespace ball
