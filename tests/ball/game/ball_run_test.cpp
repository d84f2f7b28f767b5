// The solve and the ball's run: stars earned in both modes, the flight of picked-up stars to the
// header, the win dialog half a second after the goal, the progress bookkeeping and its one write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ball/prefs.h"
#include "common/protected_prefs.h"
#include "engine/prefs/preference_store.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;

// One slide of the straight (1, 1) down solves it; the blank tile top left slides between
// (0, 2) and (1, 2) to spend moves. Stars (Star mode): the straight and the goal lie on the
// track, the blank does not.
ball::Level SolveLevel(LM mode, int target) {
    const char* rows =
        mode == LM::Star ? "N* . F / F Nlr* F / Sr . Gl*" : "N . F / F Nlr F / Sr . Gl";
    return MakeLevel(mode, target, rows, {{0, 0}, {1, 0}, {2, 0}});
}

// Spends moves with the blank tile, then solves.
void SolveIn(PlayRun& run, int moves) {
    for (int i = 0; i < moves - 1; ++i)
        run.slide({i % 2 == 0 ? 0.f : 1.f, 2, 0}, {i % 2 == 0 ? 1.f : -1.f, 0});
    run.slide({1, 1, 0}, {0, -1});
}

struct StarCase {
    const char* name;
    LM mode;
    int target;
    int moves;
    int stars;
};

class StarsEarnedTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarsEarnedTest, StarsAreStoredWithTheSolve) {
    const StarCase& c = GetParam();
    PlayRun run;
    run.AddLevel(0, 0, SolveLevel(c.mode, c.target));
    run.Start(0, 0);
    // An earlier, better result is replaced.
    ball::Prefs::SetNumStar(*run.h->prefs, 0, 0, 3);
    SolveIn(run, c.moves);
    ASSERT_TRUE(run.controller().isComplete);
    ASSERT_EQ(run.board().currentMove(), c.moves);
    run.wait(2);
    EXPECT_EQ(ball::Prefs::GetNumStar(*run.h->prefs, 0, 0), c.stars);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarsEarnedTest,
                         ::testing::Values(StarCase{"OnTarget", LM::NoStar, 10, 10, 3},
                                           StarCase{"UnderTarget", LM::NoStar, 10, 3, 3},
                                           StarCase{"ThirteenOfTen", LM::NoStar, 10, 13, 2},
                                           StarCase{"FourteenOfTen", LM::NoStar, 10, 14, 1},
                                           StarCase{"NoTarget", LM::NoStar, 0, 1, 1},
                                           StarCase{"TwoOfThreePickedUp", LM::Star, 0, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BallRun, TheBallRollsToTheGoalAndTheStarsFlyToTheHeader) {
    PlayRun run;
    run.AddLevel(0, 0, SolveLevel(LM::Star, 0));
    run.Start(0, 0);
    ball::Board& b = run.board();
    run.slide({1, 1, 0}, {0, -1});
    ASSERT_TRUE(run.controller().isComplete);
    EXPECT_EQ(b.bestMoveText->text(), "1");
    EXPECT_EQ(ball::Prefs::bestMove(*run.h->prefs), 1);
    ASSERT_EQ(b.pathTiles.size(), 3u);
    EXPECT_EQ(b.pathTiles.front().get(), b.startTile.get());
    EXPECT_EQ(b.pathTiles.back().get(), b.goalTile.get());
    // Half a cell out of the start, a cell across the straight, half a cell into the goal.
    const float w = b.cellWidth();
    const float runSeconds = 2 * w / ball::Board::kBallSpeed;
    run.wait(runSeconds * 0.5f);
    EXPECT_GT(b.ball->localPosition().x, b.startTile->localPosition().x);
    EXPECT_EQ(b.flyingStars.size(), 1u);  // the straight's star is on its way
    EXPECT_TRUE(run.winsShown.empty());
    run.wait(runSeconds * 0.5f + 0.1f);
    EXPECT_NEAR(b.ball->localPosition().x, b.goalTile->localPosition().x, 0.5f);
    EXPECT_NEAR(b.ball->localPosition().y, b.goalTile->localPosition().y, 0.5f);
    EXPECT_EQ(b.starCollected, 2);
    EXPECT_TRUE(run.winsShown.empty());
    run.wait(0.5f);
    EXPECT_EQ(run.winsShown.size(), 1u);
    run.wait(1);
    EXPECT_TRUE(b.flyingStars.empty());
    EXPECT_TRUE(b.headerStarTransforms[0]->activeSelf());
    EXPECT_TRUE(b.headerStarTransforms[1]->activeSelf());
    EXPECT_FALSE(b.headerStarTransforms[2]->activeSelf());
    EXPECT_EQ(b.headerStarTransforms[1]->localScale(), (eng::Vec3{1, 1, 1}));
    // The star off the track stays where it was.
    EXPECT_TRUE(run.tile(0, 2)->star);
    const auto sounds = run.h->soundsPlayed();
    auto count = [&](const std::string& clip) {
        return std::count(sounds.begin(), sounds.end(), clip);
    };
    EXPECT_EQ(count("star_pickup"), 2);
    EXPECT_EQ(count("ball_goal"), 1);
    EXPECT_EQ(count("win"), 1);
    EXPECT_EQ(run.winsShown.size(), 1u);
}

TEST(BallRun, AKillRightAfterTheGoalKeepsTheSolve) {
    const auto file =
        std::filesystem::temp_directory_path() /
        ("ballplay_flush_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ".sqlite");
    std::filesystem::remove(file);
    {
        PlayRun run(file);
        run.AddLevel(0, 0, SolveLevel(LM::NoStar, 4));
        run.Start(0, 0);
        run.h->prefs->flush();
        run.slide({1, 1, 0}, {0, -1});
        run.wait(2);  // the ball is at the goal; nothing else flushes
        eng::Log log;
        auto stored = eng::PreferenceStore::open(file, log);
        EXPECT_EQ(ball::Prefs::unlockedLevel(*stored), 1);
        EXPECT_EQ(ball::Prefs::bestMove(*stored), 1);
        EXPECT_EQ(ball::Prefs::GetNumStar(*stored, 0, 0), 3);
        EXPECT_EQ(ball::Prefs::continuePlayLevel(*stored), 1);
    }
    std::filesystem::remove(file);
}

// What storage holds of a win of world 0, level 0.
struct StoredWin {
    int frontier, bestMove, stars, continueLevel, coins;
    friend bool operator==(const StoredWin&, const StoredWin&) = default;
    friend std::ostream& operator<<(std::ostream& os, const StoredWin& w) {
        return os << "frontier " << w.frontier << ", best " << w.bestMove << ", stars " << w.stars
                  << ", continue " << w.continueLevel << ", coins " << w.coins;
    }
};

StoredWin storedWin(const std::filesystem::path& file) {
    eng::Log log;
    auto store = eng::PreferenceStore::open(file, log);
    return {ball::Prefs::unlockedLevel(*store), ball::Prefs::bestMove(*store),
            ball::Prefs::GetNumStar(*store, 0, 0), ball::Prefs::continuePlayLevel(*store),
            common::CProtectedPrefs::GetInt(*store, "coins", 10)};
}

struct WholeWinCase {
    const char* name;
    LM mode;
    int frontierBefore;
    StoredWin after;
};

class WholeWinTest : public ::testing::TestWithParam<WholeWinCase> {};

// A kill can come at any moment of a win: at every change of the store and every frame from the
// solving slide until the win dialog is up, storage holds the level as it was before or the
// whole win (solved, best moves, the stars the track collects, the continue position and the
// win's coins), never a part of it.
TEST_P(WholeWinTest, AKillAtAnyMomentKeepsTheWinWholeOrNotAtAll) {
    const WholeWinCase& c = GetParam();
    const auto file =
        std::filesystem::temp_directory_path() /
        ("ballplay_whole_" + std::to_string(::getpid()) + "_" + c.name + ".sqlite");
    std::filesystem::remove(file);
    {
        PlayRun run(file);
        run.AddLevel(0, 0, SolveLevel(c.mode, 4));
        ball::Prefs::SetUnlockedLevel(*run.h->prefs, "Star", 0, c.frontierBefore);
        run.Start(0, 0);
        ASSERT_TRUE(run.h->prefs->flush());
        const StoredWin before = storedWin(file);
        std::vector<StoredWin> seen;
        const int listener = run.h->prefs->changed.subscribe(
            [&](std::string_view) { seen.push_back(storedWin(file)); });
        run.slide({1, 1, 0}, {0, -1});
        ASSERT_TRUE(run.controller().isComplete);
        for (int frame = 0; frame < 150 && run.winsShown.empty(); ++frame) {
            run.h->step();
            seen.push_back(storedWin(file));
        }
        run.h->prefs->changed.unsubscribe(listener);
        EXPECT_EQ(run.winsShown.size(), 1u);
        const auto part = std::find_if(seen.begin(), seen.end(), [&](const StoredWin& s) {
            return s != before && s != c.after;
        });
        EXPECT_TRUE(part == seen.end()) << "a part of the win: " << *part;
        EXPECT_EQ(seen.back(), c.after);
        EXPECT_EQ(run.board().starCollected, c.mode == LM::Star ? c.after.stars : 0);
    }
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Wins, WholeWinTest,
    ::testing::Values(
        // The track passes two of the level's three stars.
        WholeWinCase{"StarsOnTheTrack", LM::Star, 0, {1, 1, 2, 1, 14}},
        WholeWinCase{"MovesAgainstTheTarget", LM::NoStar, 0, {1, 1, 3, 1, 14}},
        // A replay leaves the frontier and pays again.
        WholeWinCase{"Replay", LM::NoStar, 5, {5, 1, 3, 1, 14}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProgressCase {
    const char* name;
    int world, level;
    int frontierBefore;
    int frontierAfter;
    bool nextWorldUnlocked;
    int continueWorld, continueLevel;
};

class ProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTest, SolveMovesTheFrontierAndTheContinuePosition) {
    const ProgressCase& c = GetParam();
    PlayRun run;
    run.AddLevel(c.world, c.level, SolveLevel(LM::NoStar, 4));
    eng::PreferenceStore& prefs = *run.h->prefs;
    ball::Prefs::SetUnlockedLevel(prefs, "Star", c.world, c.frontierBefore);
    run.Start(c.world, c.level);
    run.slide({1, 1, 0}, {0, -1});
    ASSERT_TRUE(run.controller().isComplete);
    EXPECT_EQ(ball::Prefs::GetUnlockedLevel(prefs, "Star", c.world), c.frontierAfter);
    EXPECT_EQ(ball::Prefs::IsWorldUnlocked(prefs, "Star", c.world + 1), c.nextWorldUnlocked);
    EXPECT_EQ(ball::Prefs::continuePlayMode(prefs), "Star");
    EXPECT_EQ(ball::Prefs::continuePlayWorld(prefs), c.continueWorld);
    EXPECT_EQ(ball::Prefs::continuePlayLevel(prefs), c.continueLevel);
    EXPECT_FALSE(prefs.hasKey("unlock_world_Star_" + std::to_string(ball::Const::NUMWORLD)));
}

INSTANTIATE_TEST_SUITE_P(
    Progress, ProgressTest,
    ::testing::Values(
        ProgressCase{"FrontierLevelRaisesIt", 0, 5, 5, 6, false, 0, 6},
        ProgressCase{"EarlierLevelLeavesIt", 1, 3, 5, 5, false, 1, 4},
        ProgressCase{"LastFrontierLevelUnlocksTheNextWorld", 2, 119, 119, 120, true, 3, 0},
        ProgressCase{"LastLevelReplayedUnlocksNothing", 2, 119, 120, 120, false, 3, 0},
        // Past the last world there is nothing to open or to continue with: the home screen
        // offers that last level again.
        ProgressCase{"LastLevelOfTheLastWorldStaysThere", 4, 119, 119, 120, false, 4, 119}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BallRun, BestMoveOnlyGoesDown) {
    PlayRun run;
    run.AddLevel(0, 0, SolveLevel(LM::NoStar, 10));
    ball::Prefs::currentMode(*run.h->prefs, "Star");
    ball::Prefs::bestMove(*run.h->prefs, 2);
    run.Start(0, 0);
    SolveIn(run, 3);
    EXPECT_EQ(ball::Prefs::bestMove(*run.h->prefs), 2);
    EXPECT_EQ(run.board().bestMoveText->text(), "2");
}

}  // namespace
}  // namespace balltest
