// Reading and writing ball level records: round trips, reader rules and board coordinates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ball/format/board_coords.h"
#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "tests/ball/game/level_fixtures.h"

namespace ball {
namespace {

using T = TileKinds::Type;
using P = TileKinds::Path;

// Runs level text through ReadLevel and WriteLevel and compares the records that come out, then
// checks the arithmetic between map indexes and cells. Stored fixtures and SmallLevel supply whole
// records, while short literals cover odd number spellings, absent members and defaults. A read
// result carries an optional level beside an error text, so the tests assert the level before they
// dereference it and print the error when it is absent.
TEST(BallLevelFormat, WhatTheWriterWritesReadsBackTheSame) {
    for (const char* file :
         {"levels/ball/World_0/Level_0.json", "levels/ball/World_0/Level_1.json"}) {
        SCOPED_TRACE(file);
        LevelRead first = ReadLevel(testing::ReadFixture(file));
        ASSERT_TRUE(first.level) << first.error;
        const std::string text = WriteLevel(*first.level);
        LevelRead again = ReadLevel(text);
        ASSERT_TRUE(again.level) << again.error;
        EXPECT_EQ(*again.level, *first.level);
        // Equal records could still be spelled differently, so the text of the second write is
        // compared too.
        EXPECT_EQ(WriteLevel(*again.level), text);
    }
    const Level small = testing::SmallLevel();
    LevelRead read = ReadLevel(WriteLevel(small));
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(*read.level, small);
}

// The compact form has a fast path of its own; any other layout of the same record agrees.
TEST(BallLevelFormat, SpacedOrReorderedTextReadsLikeTheCompactForm) {
    for (const char* file :
         {"levels/ball/World_0/Level_0.json", "levels/ball/World_0/Level_1.json"}) {
        SCOPED_TRACE(file);
        const std::string compact = testing::ReadFixture(file);
        LevelRead fast = ReadLevel(compact);
        ASSERT_TRUE(fast.level) << fast.error;
        const auto record = nlohmann::json::parse(compact);  // keys sorted, so reordered
        // dump(2) changes both the spacing and the key order, dump() the key order alone.
        for (const std::string& other : {record.dump(2), record.dump()}) {
            LevelRead general = ReadLevel(other);
            ASSERT_TRUE(general.level) << general.error;
            EXPECT_EQ(*general.level, *fast.level);
        }
    }
    // Numbers the fast path does not take still read.
    LevelRead read = ReadLevel(
        R"({"mode":0,"size":3,"targetMove":-0,"maps":[{"type":0,"paths":[3],"hasStar":false},)"
        R"({"type":1,"paths":[2],"hasStar":false}],"hintPath":[{"x":0,"y":0,"z":0},)"
        R"({"x":1.0,"y":0,"z":0}]})");
    // The text above spells targetMove as -0 and the second hint x as 1.0; both have to be taken
    // as whole values.
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(read.level->hintPath[1], (Vec3{1, 0, 0}));
}

TEST(BallLevelFormat, WriterIsCompactInFieldOrder) {
    Level level = testing::SmallLevel();
    // Keeps the first row only: start, normal and goal. Its one star goes as well, because the
    // mode becomes NoStar.
    level.maps.resize(3);
    level.maps[1].hasStar = false;
    level.mode = Level::LevelMode::NoStar;
    // The expected text pins the stored numbers: types 0 start, 1 goal and 3 normal, sides 2 left
    // and 3 right. It also pins the closing newline.
    EXPECT_EQ(WriteLevel(level),
              R"({"mode":0,"size":3,"targetMove":2,"maps":[{"type":0,"paths":[3],"hasStar":false},)"
              R"({"type":3,"paths":[2,3],"hasStar":false},{"type":1,"paths":[2],"hasStar":false}],)"
              R"("hintPath":[{"x":0,"y":0,"z":0},{"x":1,"y":0,"z":0},{"x":2,"y":0,"z":0}]})"
              "\n");
}

TEST(BallLevelFormat, MembersInAnyOrderMissingOnesDefaultUnknownOnesIgnored) {
    LevelRead read = ReadLevel(R"({
        "hintPath": [],
        "comment": {"author": ["a", {"b": 1}], "n": null},
        "maps": [{"hasStar": false, "paths": [3], "type": 0, "art": "x"},
                 {"extra": [1, 2, 3]},
                 {"type": 1, "paths": [2]}],
        "size": 3
    })");
    ASSERT_TRUE(read.level) << read.error;
    const Level& level = *read.level;
    // No mode is given, and the default NoStar agrees with a map that has no stars.
    EXPECT_EQ(level.mode, Level::LevelMode::NoStar);
    EXPECT_EQ(level.size, 3);
    EXPECT_EQ(level.targetMove, 0);
    ASSERT_EQ(level.maps.size(), 3u);
    EXPECT_EQ(level.maps[0], (TileP{T::Start, {P::Right}, false}));
    EXPECT_EQ(level.maps[1], TileP{});  // an entry with no type is an empty cell
    EXPECT_EQ(level.maps[1].type, T::None);
    EXPECT_EQ(level.maps[2], (TileP{T::Goal, {P::Left}, false}));
    EXPECT_TRUE(level.hintPath.empty());  // no hint at all still loads
}

TEST(BallLevelFormat, SizeDefaultsToFour) {
    LevelRead read = ReadLevel(R"({"maps":[{"type":0,"paths":[3]},{"type":1,"paths":[2]}]})");
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(read.level->size, 4);
}

TEST(BallBoardCoords, IndexAndCellAgree) {
    struct Case {
        std::int32_t index, size;
        Cell cell;
    };
    // The index is y * size + x. Index 5 at size 4 is row 5 / 4 = 1, column 5 % 4 = 1; index 6 at
    // size 6 is row 1, column 0.
    for (const Case& c : {Case{5, 4, {1, 1}}, Case{4, 4, {0, 1}}, Case{0, 4, {0, 0}},
                          Case{15, 4, {3, 3}}, Case{35, 6, {5, 5}}, Case{6, 6, {0, 1}}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CellOf(c.index, c.size), c.cell);
        EXPECT_EQ(IndexOf(c.cell, c.size), c.index);
    }
    // The centre lies half a cell in: (1 + 0.5) * 10 = 15 and (2 + 0.5) * 10 = 25.
    EXPECT_EQ(CellCentre({1, 2}, 10), (Vec3{15, 25, 0}));
    EXPECT_EQ(CellVector({3, 1}), (Vec3{3, 1, 0}));
}

TEST(BallBoardCoords, CellsPastTheEndOfAShortMapAreEmpty) {
    LevelRead read = ReadLevel(testing::ReadFixture("levels/ball/World_0/Level_0.json"));
    ASSERT_TRUE(read.level) << read.error;
    // Fifteen entries on a board of sixteen: (3, 3) would be index 15, one past the end, and (2,
    // 3) is index 14, the last one stored.
    ASSERT_EQ(read.level->maps.size(), 15u);
    EXPECT_EQ(TileAt(*read.level, {3, 3}).type, T::None);
    EXPECT_EQ(TileAt(*read.level, {2, 3}).type, T::Normal);
    EXPECT_EQ(TileAt(*read.level, {1, 1}).type, T::Fixed);  // index 5
    // By the index formula alone (4, 0) would land on index 4, which is cell (0, 1), and (-1, 2)
    // on index 7, which is (3, 1). The column therefore needs a bound of its own.
    EXPECT_EQ(TileAt(*read.level, {4, 0}).type, T::None);   // off the board
    EXPECT_EQ(TileAt(*read.level, {-1, 2}).type, T::None);
}

TEST(BallConst, WorldAndLevelCounts) {
    EXPECT_EQ(Const::NUMWORLD, 5);
    EXPECT_EQ(Const::NUMLEVEL, 120);
}

}  // namespace
}  // namespace ball
