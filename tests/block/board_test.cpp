// Placing a level: pieces from the pool, the grid and its names, reach, and levels that cannot
// be started.
#include <gtest/gtest.h>

#include "tests/block/board_fixture.h"

namespace blocktest {
namespace {

using BoardPlacingTest = BoardTest;

// Tests how a level is put on the board: which cells it fills, how far each piece can go, how
// pieces are used again by the next level and what happens to unusual or rejected layouts. Most
// tests go through Build and Start, while those whose level may be refused load it and call the
// managers themselves. Occupied walks the grid row by row from y 0, so expected cells are listed
// by y first and then by x.
std::vector<std::string> Occupied(const block::PlayingManager& pm) {
    std::vector<std::string> out;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if (pm.GridInGame()[static_cast<size_t>(y)].grids[static_cast<size_t>(x)])
                out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

TEST_F(BoardPlacingTest, WorkedExamplePlacesThreePiecesWithTheirReach) {
    Build();
    Start(0, 1);
    ASSERT_EQ(pm->blockObjsInGame.size(), 3u);
    EXPECT_TRUE(Piece(0).blockSpecial);
    EXPECT_EQ(&Piece(0), pm->blockSpecial.get());
    EXPECT_EQ(Piece(0).gameObject().name(), "Block_0");
    EXPECT_EQ(At(1), (eng::Vec3{3, 1, 0}));
    // Seven cells for three pieces: two in row 0, three in column 3 from y 1 to 3, and the key
    // piece's two in row 3.
    EXPECT_EQ(Occupied(*pm),
              (std::vector<std::string>{"3,0", "4,0", "3,1", "3,2", "0,3", "1,3", "3,3"}));
    // The names give the row first, so the cell at x 0, y 3 is Grid_3_0.
    EXPECT_EQ(Piece(0).boxs[0]->name(), "Grid_3_0");
    EXPECT_EQ(Piece(0).boxs[1]->name(), "Grid_3_1");
    struct Reach {
        size_t piece;
        int min, max;
    };
    // The limits are positions of the piece's first cell, not numbers of steps. The key piece
    // stops at 1 because it then covers columns 1 and 2 and column 3 is taken; the upright piece
    // cannot go below 1 because of the cell at (3,0), nor above 3 because it is three cells high
    // on six rows.
    for (Reach r : {Reach{0, 0, 1}, Reach{1, 1, 3}, Reach{2, 0, 4}}) {
        SCOPED_TRACE(r.piece);
        EXPECT_EQ(Piece(r.piece).PointCanMoveInLine(false), r.min);
        EXPECT_EQ(Piece(r.piece).PointCanMoveInLine(true), r.max);
    }
    EXPECT_TRUE(pm->arrowImage->activeSelf());
}

TEST_F(BoardPlacingTest, APieceAtColumnFourCannotMoveRight) {
    Build();
    Start(0, 1);
    Piece(2).position({4, 0, 0});
    // Moving the piece by hand does not touch the grid, so it must be brought up to date before
    // the reach is asked for.
    pm->UpdateAllGrid();
    // The two cells fill columns 4 and 5, so the furthest position is the one it already has.
    EXPECT_EQ(Piece(2).PointCanMoveInLine(true), 4);
}

TEST_F(BoardPlacingTest, TheNextLevelReusesPooledPiecesAndLeavesOnlyItsCells) {
    Build();
    Start(0, 1);
    pm->HideAllBlock();
    Start(0, 2);
    EXPECT_EQ(Occupied(*pm), (std::vector<std::string>{"0,0", "1,0", "1,3", "2,3", "5,3", "5,4"}));
    // The key piece is two cells wide as well but is not counted here, as it is kept apart in
    // blockSpecial.
    EXPECT_EQ(pm->blockObjsWidth2.size(), 1u);  // the example's, hidden and taken again
    pm->HideAllBlock();
    Start(0, 1);
    Start(0, 1);  // a start over a shown board takes the same pieces again
    EXPECT_EQ(pm->blockObjsHeight3.size(), 1u);
    EXPECT_EQ(pm->blockObjsWidth2.size(), 1u);
    EXPECT_EQ(pm->blockObjsHeight2.size(), 1u);
    EXPECT_TRUE(h.logged("blockObjsHeight3[i] : False"));
}

TEST_F(BoardPlacingTest, CoordinatesAboveFiveAreLoweredAndWrittenBack) {
    // Neither element is marked as key, and an x of 7 lies outside the six columns, 0 to 5.
    const std::string layout =
        R"({"private_ad":[{"x":0,"y":3,"width":2,"height":1},{"x":7,"y":0,"width":1,"height":2},{}]})";
    Build({Pack("One", {layout}, {kOpenHints})});
    Start(0, 1);
    EXPECT_EQ(At(1), (eng::Vec3{5, 0, 0}));
    // The level data itself is changed, not just the place where the piece is shown.
    EXPECT_EQ(gm->CurrentLevel->levelData.blockInfors[1].x, 5);
    // With no element marked, the first one becomes the key.
    EXPECT_TRUE(gm->CurrentLevel->levelData.blockInfors[0].blockMain);
}

TEST_F(BoardPlacingTest, ASecondElementMarkedAsKeyGetsTheKeyPiece) {
    const std::string layout =
        R"({"private_ad":[{"x":0,"y":3,"width":2,"height":1},{"blockMain":true,"x":0,"y":0,"width":2,"height":1},{}]})";
    Build({Pack("One", {layout}, {kOpenHints})});
    gm->SelectedGameMode(0);
    gm->CurrentLevel = &gm->AllLevels[0][0];
    // Start is not used because it would play the level before CanStart could be asked.
    gm->CurrentLevel->Load(h.log);
    if (!gm->CurrentLevel->CanStart()) GTEST_SKIP() << "the level format rejects this layout";
    pm->PlayGame(0.06f);
    WaitForInput();
    // There is a single key piece, so both entries of the list point to the same object.
    EXPECT_EQ(&Piece(0), &Piece(1));
}

TEST_F(BoardPlacingTest, ALevelWithRejectedTextsIsNotStarted) {
    // Level 1 has a bad layout with good hints and level 2 the reverse, so either text alone is
    // enough to refuse a level.
    Build({Pack("Broken", {"not json", kExampleLayout}, {kExampleHints, "{}"})});
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        // Emptied on each pass, so the line counted below belongs to this level alone.
        h.log.clear();
        gm->SelectedGameMode(0);
        gm->CurrentLevel = &gm->AllLevels[0][static_cast<size_t>(level - 1)];
        gm->CurrentLevel->Load(h.log);
        // A marker text: if it is still there at the end, the refused start did not touch the move
        // counter.
        moveText->text("before");
        gm->PlayGame();
        pm->PlayGame(0.06f);
        // Long enough for a delayed placing to show up, should one have been started.
        h.advance(2);
        EXPECT_TRUE(pm->blockObjsInGame.empty());
        EXPECT_EQ(moveText->text(), "before");
        int lines = 0;
        for (auto& t : h.logTexts()) lines += t.find("cannot be started") != std::string::npos;
        // Both managers were told to play, yet the refusal is logged just once.
        EXPECT_EQ(lines, 1);
    }
}

}  // namespace
}  // namespace blocktest
