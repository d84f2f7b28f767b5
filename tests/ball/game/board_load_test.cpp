// Loading a level into the play scene's board: tiles, stars and their places, the header's
// labels, the buttons' first state, and the continue position.
#include <gtest/gtest.h>

#include <string>

#include "ball/kelvor_utils.h"
#include "ball/prefs.h"
#include "engine/ui/button.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;

// Stars on a corner joining Up and Right (0, 1), a straight (1, 2) and the goal's dead end (2, 0).
ball::Level StarLevel() {
    // Rows are written top first, so the last one is y = 0, while the record's map counts cells
    // from the bottom left as y * 3 + x: (0, 1) is entry 3 and (1, 2) is entry 7. It carries
    // exactly three stars, as many as a board keeps, so a single extra flag goes past the limit.
    return MakeLevel(LM::Star, 0, "Nud Nlr* . / Nur* F . / Sr Nlr Gl*", {{0, 0}, {1, 0}, {2, 0}});
}

std::string text(PlayRun& run, const std::string& name) {
    return run.h->object(name).get<eng::Text>()->text();
}

TEST(BoardLoad, StarsSitOnTheTrack) {
    PlayRun run;
    run.AddLevel(0, 0, StarLevel());
    run.Start(0, 0);
    const float w = run.board().cellWidth();
    struct Case {
        int x, y;
        eng::Vec3 at;  // from the tile's centre
    };
    // The corner's star moves 0.13 of a cell right and up, toward its two open sides; on the
    // straight and the dead end it stays at the centre. The offset scales with the cell, so the
    // expected values are built from w.
    for (const Case& c :
         {Case{0, 1, {0.13f * w, 0.13f * w, 0}}, Case{1, 2, {0, 0, 0}}, Case{2, 0, {0, 0, 0}}}) {
        SCOPED_TRACE("tile (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        ball::Tile* tile = run.tile(c.x, c.y);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->star);
        EXPECT_NEAR(tile->star->localPosition().x, c.at.x, 0.01f);
        EXPECT_NEAR(tile->star->localPosition().y, c.at.y, 0.01f);
    }
    EXPECT_FALSE(run.tile(0, 2)->star);
    EXPECT_EQ(run.board().numStarLoaded, 3);
}

TEST(BoardLoad, AFourthStarIsClearedAndTheFirstThreeInMapOrderStay) {
    PlayRun run;
    run.AddLevel(0, 0, StarLevel());
    // The level cache holds the record the board loads; a fourth flag on (1, 0) comes before
    // (1, 2) in map order (bottom row first), so (1, 2) loses its star.
    ball::Level* record = ball::kelvor::Utils::GetLevel(*run.h->engine, 0, 0);
    ASSERT_NE(record, nullptr);
    // Entry 1 is (1, 0). The flag must go in before Start, because stars are counted while the
    // record loads: entries 1, 2 and 3 use up the limit and entry 7 comes fourth.
    record->maps[1].hasStar = true;
    run.Start(0, 0);
    EXPECT_TRUE(run.tile(1, 0)->star);
    EXPECT_TRUE(run.tile(2, 0)->star);
    EXPECT_TRUE(run.tile(0, 1)->star);
    EXPECT_FALSE(run.tile(1, 2)->star);
    // Loading clears the surplus flag in the cached record itself, not just on the tile, so a
    // pointer taken before the load sees the change.
    EXPECT_FALSE(record->maps[7].hasStar);
    EXPECT_TRUE(record->maps[1].hasStar && record->maps[2].hasStar && record->maps[3].hasStar);
    EXPECT_EQ(run.board().numStarLoaded, 3);
}

TEST(BoardLoad, TilesHintCellsAndBallAreBuiltFromTheLevel) {
    PlayRun run;
    run.AddLevel(0, 0, StarLevel());
    run.Start(0, 0);
    ball::Board& b = run.board();
    EXPECT_EQ(b.size, 3);
    EXPECT_EQ(b.tiles.size(), 7u);  // nine cells, two empty
    EXPECT_EQ(b.startTile.get(), run.tile(0, 0));
    EXPECT_EQ(b.goalTile.get(), run.tile(2, 0));
    // One cell for each step of the level's three-cell hint track, created at load and kept
    // inactive until a hint reveals it.
    ASSERT_EQ(b.hintRegion->childCount(), 3u);
    for (auto& cell : b.hintRegion->children()) EXPECT_FALSE(cell->activeSelf());
    ASSERT_TRUE(b.ball);
    EXPECT_EQ(b.ball->localPosition(), b.startTile->localPosition());
    // Every tile shows its own picture from the catalogue, whatever the order of its sides.
    EXPECT_EQ(run.tile(0, 1)->image->art(), "ball/tile_corner_up_right");
    EXPECT_EQ(run.tile(2, 0)->image->art(), "ball/tile_goal_left");
    EXPECT_FALSE(run.h->logged("[TileArt]"));
}

// Both counters use a dash for "no value", but from different inputs: a target of 0 in the level,
// and a best move that was never stored.
struct LabelCase {
    const char* name;
    int target;
    int storedBest;  // -1: never solved
    const char* targetLabel;
    const char* bestLabel;
};

class LabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelTest, HeaderShowsCountersPackAndLevel) {
    const LabelCase& c = GetParam();
    PlayRun run;
    run.AddLevel(
        2, 16,
        MakeLevel(LM::NoStar, c.target, "N . F / F Nlr F / Sr . Gl", {{0, 0}, {1, 0}, {2, 0}}));
    eng::PreferenceStore& prefs = *run.h->prefs;
    // bestMove takes no level argument and stores under the current mode, world and level, so
    // these three must be set before it is called.
    ball::Prefs::currentMode(prefs, "Star");
    ball::Prefs::currentWorld(prefs, 2);
    ball::Prefs::currentLevel(prefs, 16);
    // With -1 the key stays absent, which is how a level that was never solved looks in the
    // preferences.
    if (c.storedBest >= 0) ball::Prefs::bestMove(prefs, c.storedBest);
    run.Start(2, 16);
    // Worlds and levels are stored from zero and shown from one: world 2 reads "Pack 3" and level
    // 16 reads "Level 17".
    EXPECT_EQ(text(run, "WorldName"), "Pack 3");
    EXPECT_EQ(text(run, "LevelName"), "Level 17");
    EXPECT_EQ(run.board().currentMoveText->text(), "0");
    EXPECT_EQ(run.board().targetMoveText->text(), c.targetLabel);
    EXPECT_EQ(run.board().bestMoveText->text(), c.bestLabel);
    EXPECT_FALSE(run.board().undoButton->interactable());
    EXPECT_FALSE(run.board().redoButton->interactable());
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelTest,
                         ::testing::Values(LabelCase{"NoTargetNeverSolved", 0, -1, "-", "-"},
                                           LabelCase{"TargetAndBest", 7, 9, "7", "9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// No slide is made here: loading the scene is enough to store the continue position.
TEST(BoardLoad, EnteringThePlaySceneOffersThatLevelToContinue) {
    PlayRun run;
    run.AddLevel(1, 4, StarLevel());
    run.Start(1, 4);
    const eng::PreferenceStore& prefs = *run.h->prefs;
    EXPECT_EQ(ball::Prefs::continuePlayMode(prefs), "Star");
    EXPECT_EQ(ball::Prefs::continuePlayWorld(prefs), 1);
    EXPECT_EQ(ball::Prefs::continuePlayLevel(prefs), 4);
}

TEST(BoardLoad, AMissingLevelBuildsNoBoardAndGoesBackWithOneLine) {
    PlayRun run;
    run.h->engine->loadSceneNow("Home");
    // Loading Home may log too; clearing here leaves only what the failed start writes.
    run.h->log.clear();
    run.Start(3, 7);
    EXPECT_EQ(run.h->scene().name(), "Home");
    int lines = 0;
    for (const std::string& line : run.h->logTexts())
        if (line.find("Ball play:") != std::string::npos) {
            ++lines;
            // The line names the level by its zero-based indices, unlike the header's labels.
            EXPECT_NE(line.find("World_3/Level_7"), std::string::npos) << line;
        }
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace balltest
