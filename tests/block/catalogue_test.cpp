// The catalogue: numbering across packs, pages, progress defaults, star texts, settings record.
#include <gtest/gtest.h>

#include "block/data_in_game.h"
#include "tests/block/board_fixture.h"

namespace blocktest {
namespace {

// Builds one pack per count, each holding that many copies of the example layout and hints. A
// count of 0 gives a pack without levels, so {20, 0, 30} yields packs 0, 1 and 2 with the middle
// one empty.
std::vector<block::GameModeInfor> Sized(std::vector<int> counts) {
    std::vector<block::GameModeInfor> packs;
    for (int n : counts) {
        auto p = Pack("P" + std::to_string(packs.size()),
                      std::vector<std::string>(static_cast<size_t>(n), kExampleLayout),
                      std::vector<std::string>(static_cast<size_t>(n), kExampleHints));
        // The size before push_back is the index this pack is about to take, so id and position
        // agree. Moving this line below the push would shift each id by one.
        p.idGameMode = static_cast<int32_t>(packs.size());
        packs.push_back(std::move(p));
    }
    return packs;
}

using CatalogueTest = BoardTest;

TEST_F(CatalogueTest, NumbersLevelsAcrossPacksAndSkipsNothingForAnEmptyPack) {
    Build(Sized({20, 0, 30}));
    ASSERT_EQ(gm->AllLevels.size(), 3u);
    EXPECT_TRUE(gm->AllLevels[1].empty());
    const block::LevelBlock& first = gm->AllLevels[2].front();
    EXPECT_EQ(first.levelStage, 1);
    // levelStage starts again at 1 in each pack while levelShowStage runs on through the
    // catalogue: 20 + 0 levels come before this one, so it shows 21, and the last of the 30 shows
    // 50.
    EXPECT_EQ(first.levelShowStage, 21);
    EXPECT_EQ(first.gameMode, 2);
    EXPECT_EQ(gm->AllLevels[2].back().levelShowStage, 50);
    // Three stars for each of the 50 levels.
    EXPECT_EQ(gm->totalStarAllMode, 150);
    // Texts are copied, not parsed.
    EXPECT_TRUE(first.levelData.blockInfors.empty());
    EXPECT_EQ(first.data, kExampleLayout);
}

TEST_F(CatalogueTest, FirstStartHasLevelOneCurrentAndNothingEarned) {
    Build(Sized({3, 4}));
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(gm->GetLevelCompleteMode(p), 1);
        for (auto& level : gm->GetLevelGameMode(p)) {
            EXPECT_EQ(level.GetStar(*h.prefs), 0);
            EXPECT_EQ(level.LoadBestMove(*h.prefs), 0);
        }
    }
    EXPECT_EQ(gm->GetTotalStarEarnAllMode(), 0);
    EXPECT_EQ(gm->totalStarEarnAllMode, 0);
    EXPECT_EQ(gm->DataInGame(), block::DataInGame{});
    EXPECT_EQ(gm->DataInGame().goldInGame, 100);
    EXPECT_EQ(gm->DataInGame().sound, 1);
    EXPECT_EQ(gm->DataInGame().music, 1);
    // Reading a default must not write it: the key stays absent after all the getters above have
    // run.
    EXPECT_FALSE(h.prefs->hasKey("Mode_0"));
}

TEST_F(CatalogueTest, ReadsStoredProgress) {
    // The store is filled before Build, so whatever the build reads from it is already there.
    h.prefs->setInt("Mode_1", 4);
    h.prefs->setInt("TotalStar_MoveBlock", 17);
    h.prefs->setString("DataInGame", R"({"goldInGame":7,"sound":0,"other":3})");
    Build(Sized({3, 5}));
    EXPECT_EQ(gm->GetLevelCompleteMode(0), 1);
    EXPECT_EQ(gm->GetLevelCompleteMode(1), 4);
    EXPECT_EQ(gm->gameModeInfors[1].totalStarInMode, 17);
    // Both packs read the same stored 17, so the sum over two packs is 34.
    EXPECT_EQ(gm->totalStarEarnAllMode, 34);  // the balance once per pack
    EXPECT_EQ(gm->DataInGame().goldInGame, 7);
    EXPECT_EQ(gm->DataInGame().sound, 0);
    EXPECT_EQ(gm->DataInGame().music, 0);  // absent members read as 0
}

TEST_F(CatalogueTest, PagesOfNineLevels) {
    struct Case {
        int levels, pages;
    };
    // The page count is the level count divided by nine, rounded up: 27 fills exactly 3 pages, 28
    // opens a fourth, and an empty pack has none.
    for (Case c : {Case{20, 3}, Case{9, 1}, Case{10, 2}, Case{27, 3}, Case{28, 4}, Case{0, 0}}) {
        SCOPED_TRACE(c.levels);
        Build(Sized({c.levels}));
        gm->SelectedGameMode(0);
        EXPECT_EQ(gm->GetTotalPageMode(), c.pages);
    }
    Build(Sized({5, 20}));
    gm->SelectedGameMode(1);
    // Addresses are compared, not contents: the selection must point into the manager's own
    // vectors and not at a copy.
    EXPECT_EQ(gm->CurrentGameMode(), &gm->gameModeInfors[1]);
    EXPECT_EQ(gm->levelGameMode, 1);
    EXPECT_EQ(gm->CurrentLevelsInGameMode, &gm->AllLevels[1]);
    // Collects the stage numbers on a page. Pages count from 0 and stages from 1, so page p starts
    // at stage 9p + 1 and stops early at the end of the pack; a page beyond the last is empty.
    auto stages = [&](int page) {
        std::vector<int> out;
        for (auto* l : gm->GetListLevelPage(page)) out.push_back(l->levelStage);
        return out;
    };
    EXPECT_EQ(stages(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(stages(1), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(stages(2), (std::vector<int>{19, 20}));
    EXPECT_TRUE(stages(3).empty());
}

TEST_F(CatalogueTest, StarTextsFollowTheBalance) {
    Build(Sized({2}));
    // Set after Build on purpose: the three texts have to read the store on each call, as a value
    // kept from the build would miss this change and the drop to 13 below.
    h.prefs->setInt("TotalStar_MoveBlock", 23);
    EXPECT_EQ(gm->TotalStarInGameMode(0), "23");
    EXPECT_EQ(gm->TotalStarInAllMode(), "23");
    EXPECT_EQ(gm->TotalStarEarnAllMode(), "23");
    h.prefs->setInt("TotalStar_MoveBlock", 13);  // a hint or an unlock spent some
    EXPECT_EQ(gm->TotalStarInAllMode(), "13");
}

TEST(DataInGameTest, StoredAsCompactJsonInFieldOrder) {
    eng::Log log;
    eng::PreferenceStore prefs(log);
    block::DataInGame d;
    d.goldInGame = 5;
    d.SaveData(prefs);
    // The whole text is compared, so a reordered, renamed or added member, or any white space,
    // fails here.
    EXPECT_EQ(prefs.getString("DataInGame"),
              R"({"starInGame":0,"goldInGame":5,"sound":1,"music":1,"currentBeginnerLevel":0,)"
              R"("currentMediumLevel":0,"currentAdvanceLevel":0,"currentExpertLevel":0,)"
              R"("currentMasterLevel":0})");
    EXPECT_EQ(block::DataInGame::Load(prefs), d);
    // Text that cannot be parsed gives the same record as a first start, and the log line names
    // the key.
    prefs.setString("DataInGame", "not json");
    EXPECT_EQ(block::DataInGame::Load(prefs), block::DataInGame{});
    EXPECT_TRUE(log.contains("DataInGame"));
}

TEST_F(CatalogueTest, StartSetsTheLabels) {
    Build();
    Start(0, 2);
    EXPECT_EQ(levelText->text(), "2");
    EXPECT_EQ(packText->text(), "Easy");
    EXPECT_EQ(moveText->text(), "0");
    EXPECT_EQ(bestMoveText->text(), "--/1");
    // The key is made of the pack index and the stage number. It is written before the second
    // Start, which picks up the best move for level 1 of pack 0.
    h.prefs->setInt("Move_0_1", 14);
    Start(0, 1);
    EXPECT_EQ(bestMoveText->text(), "14/3");
    EXPECT_EQ(gm->bestMove, 14);
}

}  // namespace
}  // namespace blocktest
