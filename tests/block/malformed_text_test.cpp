// Malformed level texts are rejected once, with one log line naming pack and level.
#include <gtest/gtest.h>

#include "block/level_block.h"

namespace block {
namespace {

// A legal key block in row 3, covering columns 0 and 1.
constexpr const char* kKey = R"({"blockMain":true,"x":0,"y":3,"width":2,"height":1})";
// The last element of a layout closes it and is not a block, which is why its size is 0.
constexpr const char* kEnd = R"({"x":0,"y":0,"width":0,"height":0})";
// Legal with the key block alone on the board: it moves from column 0 to 4. In the layout cases
// the hint is therefore never the reason for the log line.
constexpr const char* kGoodHint = R"({"private_ad":[{"blockIndex":0,"numberMove":4}]})";

// Puts the given elements between the key block and the closing element. The key is always element
// 0, so the first element passed in is number 1 in the expected messages. With nothing in the
// middle its comma is left out too, since two commas in a row would turn each such text into one
// that is not JSON.
std::string Layout(const std::string& middle) {
    return std::string(R"({"private_ad":[)") + kKey + "," + (middle.empty() ? "" : middle + ",") +
           kEnd + "]}";
}

struct Case {
    // Also becomes part of the test's name, so it has to be unique in the list and made of letters
    // and digits only.
    const char* name;
    std::string layout;
    std::string hint;
    const char* reason;  // part of the log line
};

// GoogleTest finds this overload through the namespace of Case and prints the name; without it, a
// failure would show the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Malformed : public testing::TestWithParam<Case> {};

TEST_P(Malformed, RejectedWithOneLine) {
    const Case& c = GetParam();
    LevelBlock level;
    level.levelStage = 12;
    level.packName = "Expert";
    level.data = c.layout;
    level.hintData = c.hint;
    eng::Log log;
    level.Load(log);
    level.Load(log);  // a second call neither parses again nor logs again
    // Exactly one line after two loads covers both rules, that a bad text is reported and that it
    // is reported once. It is an ASSERT because the next lines index the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, eng::Log::Level::Error);
    const std::string& line = log.lines()[0].text;
    EXPECT_NE(line.find("Level rejected: pack \"Expert\" level 12: "), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    // A broken hint text stops the level as well, although its layout may be fine. That differs
    // from hints that parse but cannot be played, which are tested further down.
    EXPECT_FALSE(level.CanStart());
    EXPECT_FALSE(level.HintsUsable());
    // The log line tells which text was at fault, and only that text's records must be empty; the
    // other one may have been parsed.
    const bool layoutBad = line.find(": layout: ") != std::string::npos;
    if (layoutBad)
        EXPECT_TRUE(level.levelData.blockInfors.empty());
    else
        EXPECT_TRUE(level.hintContainer.hints.empty());
}

// The board is 6 by 6. In LoweredPastRightEdge, column 9 is first lowered to 5, and a width of 2
// then reaches column 6. PastTopEdge would cover rows 4 to 6. In Overlap both blocks claim (3,2),
// in OverlapsKey the upright block and the key claim (1,3). The value in YTooLarge is 2 to the
// power 32, which would become a harmless 0 if it were cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, Malformed,
    testing::Values(
        Case{"LayoutNotJson", R"({"private_ad":[)", kGoodHint, "layout: not JSON"},
        Case{"LayoutNotObject", R"([1,2])", kGoodHint, "layout: not a JSON object"},
        Case{"LayoutNoArray", R"({"blocks":[]})", kGoodHint, "layout: no \"private_ad\" array"},
        Case{"LayoutArrayIsObject", R"({"private_ad":{}})", kGoodHint,
             "layout: no \"private_ad\" array"},
        Case{"ElementNotObject", R"({"private_ad":[3,4]})", kGoodHint,
             "layout: element 0 is not an object"},
        Case{"XIsText", Layout(R"({"x":"3","y":0,"width":2,"height":1})"), kGoodHint,
             "layout: element 1: \"x\" is not a 32-bit integer"},
        Case{"XIsFraction", Layout(R"({"x":1.5,"y":0,"width":2,"height":1})"), kGoodHint,
             "\"x\" is not a 32-bit integer"},
        Case{"YTooLarge", Layout(R"({"x":1,"y":4294967296,"width":2,"height":1})"), kGoodHint,
             "\"y\" is not a 32-bit integer"},
        Case{"BlockMainIsNumber", Layout(R"({"blockMain":0,"x":1,"y":0,"width":2,"height":1})"),
             kGoodHint, "\"blockMain\" is not true or false"},
        Case{"WidthIsNull", Layout(R"({"x":1,"y":0,"width":null,"height":1})"), kGoodHint,
             "\"width\" is not a 32-bit integer"},
        Case{"NegativeX", Layout(R"({"x":-1,"y":0,"width":2,"height":1})"), kGoodHint,
             "layout: block 1 lies outside the board"},
        Case{"NegativeY", Layout(R"({"x":0,"y":-2,"width":1,"height":2})"), kGoodHint,
             "layout: block 1 lies outside the board"},
        Case{"PastRightEdge", Layout(R"({"x":4,"y":0,"width":3,"height":1})"), kGoodHint,
             "layout: block 1 lies outside the board"},
        Case{"LoweredPastRightEdge", Layout(R"({"x":9,"y":0,"width":2,"height":1})"), kGoodHint,
             "layout: block 1 lies outside the board"},
        Case{"PastTopEdge", Layout(R"({"x":0,"y":4,"width":1,"height":3})"), kGoodHint,
             "layout: block 1 lies outside the board"},
        Case{"Overlap",
             Layout(R"({"x":3,"y":1,"width":1,"height":3},{"x":2,"y":2,"width":2,"height":1})"),
             kGoodHint, "layout: block 2 overlaps block 1"},
        Case{"OverlapsKey", Layout(R"({"x":1,"y":2,"width":1,"height":2})"), kGoodHint,
             "layout: block 1 overlaps block 0"},
        Case{"KeyNotInExitRow",
             R"({"private_ad":[{"blockMain":true,"x":0,"y":2,"width":2,"height":1},{}]})",
             kGoodHint, "layout: the key block must stand in row 3"},
        Case{"KeyPastRightEdge",
             R"({"private_ad":[{"blockMain":true,"x":5,"y":3,"width":2,"height":1},{}]})",
             kGoodHint, "layout: block 0 lies outside the board"},
        Case{"OneCellBlock", Layout(R"({"x":0,"y":0,"width":1,"height":1})"), kGoodHint,
             "layout: block 1 is 1 cells long, not 2 or 3"},
        Case{"FourCellBlock", Layout(R"({"x":0,"y":0,"width":4,"height":1})"), kGoodHint,
             "layout: block 1 is 4 cells long, not 2 or 3"},
        Case{"HintNotJson", Layout(""), "blockIndex", "hint: not JSON"},
        Case{"HintNoArray", Layout(""), R"({"private_at":[]})", "hint: no \"private_ad\" array"},
        Case{"HintWrongType", Layout(""), R"({"private_ad":[{"blockIndex":0,"numberMove":"4"}]})",
             "hint: element 0: \"numberMove\" is not a 32-bit integer"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

struct HintCase {
    const char* name;
    std::string hint;
    const char* reason;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

// The instantiated tests run as Steps/UnusableHints, so the plain tests of the same name at the
// end form a suite of their own.
class UnusableHints : public testing::TestWithParam<HintCase> {};

// Key block at (0,3); block 1 vertical at (3,1) over rows 1 to 3; block 2 horizontal at (3,0).
const std::string kExample =
    Layout(R"({"x":3,"y":1,"width":1,"height":3},{"x":3,"y":0,"width":2,"height":1})");

TEST_P(UnusableHints, MarkedWithOneLine) {
    LevelBlock level;
    level.levelStage = 4;
    level.gameMode = 2;  // no pack name: the line names the pack by its id
    level.data = kExample;
    level.hintData = GetParam().hint;
    eng::Log log;
    // Steps can be checked only against a parsed layout, so the line appears once both texts are
    // in. The closing Load must find everything done and add no second line.
    level.LoadBlock(log);
    level.LoadHint(log);
    level.Load(log);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0].text;
    EXPECT_NE(line.find("Level hints unusable: pack 2 level 4: "), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    // Unusable hints are milder than a rejected text: the level stays playable and the parsed
    // steps are kept.
    EXPECT_TRUE(level.CanStart());  // the level itself can still be played
    EXPECT_FALSE(level.HintsUsable());
    EXPECT_FALSE(level.hintContainer.hints.empty());  // its length still rates the stars
}

// Steps count from 0 and are played one after another on the example board. Blocked: (3,0) under
// block 1 is held by block 2. PassesABlock: the key's target, columns 4 and 5, is free, but block
// 1 still stands in column 3 on the way. OffTheBoard: block 2 would cover columns 5 and 6.
// AfterTheExit: the first three steps solve the level, so even a move that would fit is refused as
// step 3.
INSTANTIATE_TEST_SUITE_P(
    Steps, UnusableHints,
    testing::Values(
        HintCase{"NoSuchBlock", R"({"private_ad":[{"blockIndex":5,"numberMove":1}]})",
                 "step 0: there is no block 5"},
        HintCase{"ClosingElementIsNoBlock", R"({"private_ad":[{"blockIndex":3,"numberMove":1}]})",
                 "step 0: there is no block 3"},
        HintCase{"NegativeIndex", R"({"private_ad":[{"blockIndex":-1,"numberMove":1}]})",
                 "step 0: there is no block -1"},
        HintCase{"Blocked", R"({"private_ad":[{"blockIndex":1,"numberMove":-1}]})",
                 "step 0: block 1 cannot move by -1"},
        HintCase{
            "PassesABlock",
            R"({"private_ad":[{"blockIndex":2,"numberMove":1},{"blockIndex":0,"numberMove":4}]})",
            "step 1: block 0 cannot move by 4"},
        HintCase{"OffTheBoard", R"({"private_ad":[{"blockIndex":2,"numberMove":2}]})",
                 "step 0: block 2 cannot move by 2"},
        HintCase{"ZeroMove", R"({"private_ad":[{"blockIndex":2,"numberMove":0}]})",
                 "step 0: a move of zero cells"},
        HintCase{
            "AfterTheExit",
            R"({"private_ad":[{"blockIndex":2,"numberMove":1},{"blockIndex":1,"numberMove":-1},)"
            R"({"blockIndex":0,"numberMove":4},{"blockIndex":2,"numberMove":-1}]})",
            "step 3: the key block has already reached the exit"}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// One pass uses Load, the other the two separate calls. Each starts with a fresh level and log, so
// a check that ran twice, or not at all, shows up in the line count.
TEST(UnusableHints, CheckedWhicheverTextIsParsedFirst) {
    for (bool hintFirst : {true, false}) {
        LevelBlock level;
        level.data = kExample;
        level.hintData = R"({"private_ad":[{"blockIndex":9,"numberMove":1}]})";
        eng::Log log;
        if (hintFirst)
            level.Load(log);
        else {
            level.LoadBlock(log);
            level.LoadHint(log);
        }
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(level.HintsUsable());
    }
}

TEST(UnusableHints, LoneClosingElementHasNoBlocks) {
    LevelBlock level;
    // The only element is the closing one, whatever its position says, so the layout has no block
    // 0 and the otherwise good hint has nothing to move.
    level.data = R"({"private_ad":[{"x":0,"y":3}]})";
    level.hintData = kGoodHint;
    eng::Log log;
    level.Load(log);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("there is no block 0 (the layout places none)"));
    EXPECT_FALSE(level.CanStart());  // nothing to place, so nothing to play
}

}  // namespace
}  // namespace block
