// Reading and writing the level texts: the worked example and the reader's rules.
#include <gtest/gtest.h>

#include <optional>

#include "block/format/json_helper.h"
#include "block/level_block.h"

namespace block {
namespace {

// Key block at (0,3), a vertical three-cell block closing row 3, a horizontal block under it,
// and the closing element; solved by three steps.
constexpr const char* kLayout =
    R"({"private_ad":[{"blockMain":true,"x":0,"y":3,"width":2,"height":1},)"
    R"({"blockMain":false,"x":3,"y":1,"width":1,"height":3},)"
    R"({"blockMain":false,"x":3,"y":0,"width":2,"height":1},)"
    R"({"blockMain":false,"x":0,"y":0,"width":0,"height":0}]})";
// Solves the layout above. Block 2 goes from column 3 to 4 and frees (3,0); block 1 then drops
// from rows 1 to 3 to rows 0 to 2 and clears row 3; the key block slides from column 0 to 4. In
// any other order a step would be blocked.
constexpr const char* kHint =
    R"({"private_ad":[{"blockIndex":2,"numberMove":1},{"blockIndex":1,"numberMove":-1},)"
    R"({"blockIndex":0,"numberMove":4}]})";

// Fills in a level without parsing it; the texts are read only when a test calls one of the load
// methods. The hint defaults to the worked solution, so tests about layouts can leave it out.
LevelBlock Level(std::string layout, std::string hint = kHint) {
    LevelBlock level;
    level.levelStage = 7;
    level.gameMode = 1;
    level.packName = "Intermediate";
    level.data = std::move(layout);
    level.hintData = std::move(hint);
    return level;
}

TEST(LevelFormat, WorkedExampleParsesInOrder) {
    eng::Log log;
    LevelBlock level = Level(kLayout);
    level.Load(log);
    // An empty log is how the tests tell a clean load from a rejected one, since the load methods
    // are called here without a result.
    EXPECT_TRUE(log.lines().empty());
    const auto& b = level.levelData.blockInfors;
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0], (BlockInfor{true, 0, 3, 2, 1}));
    EXPECT_EQ(b[1], (BlockInfor{false, 3, 1, 1, 3}));
    EXPECT_EQ(b[2], (BlockInfor{false, 3, 0, 2, 1}));
    EXPECT_EQ(b[3], (BlockInfor{false, 0, 0, 0, 0}));
    // Despite its name, IsPortrait is true for the blocks that lie flat: 2 by 1 gives true and 1
    // by 3 false. Equal sides count as true too, as the 0 by 0 closing element shows.
    EXPECT_EQ((std::vector<bool>{b[0].IsPortrait(), b[1].IsPortrait(), b[2].IsPortrait(),
                                 b[3].IsPortrait()}),
              (std::vector<bool>{true, false, true, true}));
    // The longer of the two sides, so 3 for the upright 1 by 3 block and 0 for the closing
    // element.
    EXPECT_EQ((std::vector<int>{b[0].GetMax(), b[1].GetMax(), b[2].GetMax(), b[3].GetMax()}),
              (std::vector<int>{2, 3, 2, 0}));
    ASSERT_EQ(level.hintContainer.hints.size(), 3u);
    EXPECT_EQ(level.hintContainer.hints[0], (HintInfor{2, 1}));
    EXPECT_EQ(level.hintContainer.hints[1], (HintInfor{1, -1}));
    EXPECT_EQ(level.hintContainer.hints[2], (HintInfor{0, 4}));
    EXPECT_TRUE(level.CanStart());
    EXPECT_TRUE(level.HintsUsable());
}

TEST(LevelFormat, KeyBlockSizesAndPictures) {
    // The stored 5 by 7 is nonsense on purpose: a key block reports 2 by 1 whatever its record
    // says. Its picture is 0, while other blocks take 1 when they lie flat and 2 when they stand.
    BlockInfor key{true, 0, 3, 5, 7};
    EXPECT_EQ(key.GetWidth(), 2);
    EXPECT_EQ(key.GetHeight(), 1);
    EXPECT_EQ(key.GetImagePosition(), 0);
    EXPECT_EQ((BlockInfor{false, 0, 0, 2, 1}.GetImagePosition()), 1);
    EXPECT_EQ((BlockInfor{false, 0, 0, 1, 3}.GetImagePosition()), 2);
    EXPECT_EQ((BlockInfor{false, 0, 0, 1, 3}.GetWidth()), 1);
    EXPECT_TRUE((BlockInfor{false, 0, 0, 1, 1}.IsPortrait()));
}

TEST(LevelFormat, OrderWhiteSpaceMissingAndExtraMembers) {
    // The same layout with members shuffled, spaced out, unknown members added, and element 2's
    // "blockMain" left out (it reads as false).
    const std::string shuffled = R"(  { "other": [1, 2], "private_ad" : [
        { "height": 1, "width": 2, "y": 3, "x": 0, "blockMain": true, "colour": "red" },
        { "x": 3, "blockMain": false, "y": 1, "height": 3, "width": 1 },
        { "width": 2, "x": 3, "y": 0, "height": 1 },
        { "blockMain": false, "X": 4, "x": 0, "y": 0, "width": 0, "height": 0 }
      ] }  )";
    eng::Log log;
    // Member names are case-sensitive: the closing element of the second text has both "X":4 and
    // "x":0, and only the latter may count, or the records would differ.
    LevelBlock a = Level(kLayout), b = Level(shuffled);
    a.LoadBlock(log);
    b.LoadBlock(log);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(a.levelData.blockInfors, b.levelData.blockInfors);
}

TEST(LevelFormat, AbsentMembersAreFalseOrZero) {
    // An element without any members is still a record, with all fields at false or 0, and not an
    // error.
    auto records = JsonHelper::FromJson<BlockInfor>(R"({"private_ad":[{"x":2},{}]})");
    ASSERT_TRUE(records);
    EXPECT_EQ((*records)[0], (BlockInfor{false, 2, 0, 0, 0}));
    EXPECT_EQ((*records)[1], BlockInfor{});
    auto hints = JsonHelper::FromJson<HintInfor>(R"({"private_ad":[{"numberMove":-2}]})");
    ASSERT_TRUE(hints);
    EXPECT_EQ((*hints)[0], (HintInfor{0, -2}));
}

TEST(LevelFormat, WritingIsCompactInFieldOrderAndReadsBack) {
    eng::Log log;
    LevelBlock level = Level(kLayout);
    level.LoadBlock(log);
    const std::string text = level.levelData.GetData();
    // The result has to match the source byte for byte, so members that are false or 0 are written
    // out as well and not dropped as defaults.
    EXPECT_EQ(text, kLayout);
    auto back = JsonHelper::FromJson<BlockInfor>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, level.levelData.blockInfors);
    EXPECT_EQ(JsonHelper::ToJson(std::vector<HintInfor>{{2, 1}, {1, -1}, {0, 4}}), kHint);
    // An empty list still writes the array, because a text without "private_ad" is refused by the
    // reader.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<HintInfor>{}), R"({"private_ad":[]})");
}

TEST(LevelFormat, SecondLoadAddsNothing) {
    eng::Log log;
    LevelBlock level = Level(kLayout);
    level.Load(log);
    // A text with three elements replaces the one already parsed. The counts below stay at 4 and
    // 3, so records that are present keep the text from being read again.
    level.data = R"({"private_ad":[{"x":1},{"x":2},{"x":3}]})";
    level.LoadBlock(log);
    level.LoadHint(log);
    EXPECT_EQ(level.levelData.blockInfors.size(), 4u);
    EXPECT_EQ(level.hintContainer.hints.size(), 3u);
}

TEST(LevelFormat, EmptyArrayIsReadAgainLater) {
    eng::Log log;
    LevelBlock level = Level(R"({"private_ad":[]})");
    level.LoadBlock(log);
    EXPECT_TRUE(level.levelData.blockInfors.empty());
    EXPECT_FALSE(level.CanStart());
    // An empty array leaves no records and is no rejection, so nothing marks the level as loaded
    // and the next call parses the new text.
    level.data = kLayout;
    level.LoadBlock(log);
    EXPECT_EQ(level.levelData.blockInfors.size(), 4u);
    EXPECT_TRUE(log.lines().empty());
}

TEST(LevelFormat, CoordinatesAboveFiveAreLoweredWhenPlaced) {
    // A vertical block at column 7 stands in column 5; the text is otherwise valid.
    const std::string layout =
        R"({"private_ad":[{"blockMain":true,"x":0,"y":3,"width":2,"height":1},)"
        R"({"x":7,"y":0,"width":1,"height":2},{}]})";
    eng::Log log;
    // The block stands in rows 0 and 1, so moving up 4 takes it to rows 4 and 5, the top of the
    // board. The key block never moves, so hints can be usable without solving the level.
    LevelBlock level = Level(layout, R"({"private_ad":[{"blockIndex":1,"numberMove":4}]})");
    level.Load(log);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    ASSERT_TRUE(level.CanStart());
    EXPECT_TRUE(level.HintsUsable());  // the block moves up in column 5
    BlockInfor b = level.levelData.blockInfors[1];
    EXPECT_EQ(b.x, 7);  // the record changes only when the level is placed
    // b is a copy, so lowering it leaves the level's record at 7. The result is the smaller of 7
    // and 5, and y is already within range.
    b.LowerToBoard();
    EXPECT_EQ(b.x, 5);
    EXPECT_EQ(b.y, 0);
}

}  // namespace
}  // namespace block

namespace block {
namespace {

// The compact form is read by a short path and every other form by the full reader; both must
// give the same records, and the short path must refuse what is not JSON.
TEST(LevelFormat, CompactAndSpacedTextsReadAlike) {
    struct Case {
        std::string compact;
        std::optional<HintInfor> expected;  // nullopt: rejected
    };
    // The numbers cover both ends of the 32-bit range and one step beyond. The smallest is spelled
    // -2147483647 - 1 because 2147483648 does not fit an int. The leading zero, the comma after
    // the last element and the text after the end are not JSON, so both forms of them must be
    // refused.
    const std::vector<Case> cases{
        {R"({"private_ad":[{"blockIndex":3,"numberMove":-2}]})", HintInfor{3, -2}},
        {R"({"private_ad":[{"blockIndex":0,"numberMove":-0}]})", HintInfor{0, 0}},
        {R"({"private_ad":[{"blockIndex":2147483647,"numberMove":-2147483648}]})",
         HintInfor{2147483647, -2147483647 - 1}},
        {R"({"private_ad":[{"blockIndex":2147483648,"numberMove":1}]})", std::nullopt},
        {R"({"private_ad":[{"blockIndex":01,"numberMove":1}]})", std::nullopt},
        {R"({"private_ad":[{"blockIndex":1,"numberMove":1},]})", std::nullopt},
        {R"({"private_ad":[{"blockIndex":1,"numberMove":1}]}x)", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string spaced;
        for (char ch : c.compact) {
            spaced += ch;
            // White space may follow these characters without changing the meaning, as none of
            // them occurs inside a member name in the cases. The result is no longer compact but
            // says the same.
            if (ch == ',' || ch == ':' || ch == '[') spaced += "\n ";
        }
        for (const std::string& text : {c.compact, spaced}) {
            const auto records = JsonHelper::FromJson<HintInfor>(text);
            if (!c.expected) {
                EXPECT_FALSE(records) << text;
                // A rejected text has no records to look at, so the checks below are skipped.
                continue;
            }
            ASSERT_TRUE(records) << text;
            ASSERT_EQ(records->size(), 1u);
            EXPECT_EQ((*records)[0], *c.expected) << text;
        }
    }
}

}  // namespace
}  // namespace block
