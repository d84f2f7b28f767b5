// One scripted run of the whole "Game" scene, built with two small fixed packs so the run does not
// move when the shipped levels are regenerated: the first level solved by dragging its blocks
// along the stored solution, then the next level started. The run's normalised event log (log
// lines, sounds played, preference keys written) must equal the stored one; when it does not, the
// actual log is written to a file whose path the failure names.
#include "scenes/block/game_scene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "common/reduce_motion.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "menus/level_list_item.h"
#include "menus/pack_screen.h"
#include "scenes/select_game_scene.h"
#include "tests/menus/game_scene_packs.h"
#include "tests/support/event_log.h"
#include "tests/support/harness.h"

namespace {

struct GameSceneRun {
    test::Harness h;
    test::EventLog events{h};

    void frame() {
        h.step();
        events.collect();
    }
    void wait(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / h.dt - 1e-4));
        for (int i = 0; i < frames; ++i) frame();
    }
    void click(const eng::GameObject& element) {
        const eng::Vec2 p = h.screenOf(element);
        h.backend.press(p);
        frame();
        h.backend.release(p);
        frame();
    }
    // Waits until the board takes input again after a start.
    void waitForInput() {
        for (int i = 0; i < 600 && !block::PlayingManager::instance->isMoveBeginGame; ++i) frame();
        ASSERT_TRUE(block::PlayingManager::instance->isMoveBeginGame);
    }
    // A slow drag (no throw) of a piece by some cells along its axis, from its first cell.
    void dragPiece(block::BlockObj& piece, int cells) {
        auto* hit = piece.boxs.front()->get<eng::BoxCollider2D>();
        ASSERT_NE(hit, nullptr);
        const eng::Vec2 c = hit->worldBounds().center();
        const eng::Vec3 from{c.x, c.y, 0};
        const eng::Vec3 offset =
            piece.horizontal ? eng::Vec3{float(cells), 0, 0} : eng::Vec3{0, float(cells), 0};
        const eng::Vec2 a = h.screenOfWorld(from), b = h.screenOfWorld(from + offset);
        h.backend.press(a);
        frame();
        const int moves = 10;
        for (int i = 1; i <= moves; ++i) {
            h.backend.move(a + (b - a) * (float(i) / moves));
            wait(0.05f);
        }
        h.backend.release(b);
        frame();
    }
    std::string label(const std::string& name) { return h.object(name).get<eng::Text>()->text(); }
    void noteLabels() {
        events.note("labels level=" + label("LevelText") + " pack=" + label("PackText") +
                    " moves=" + h.object("MovesCard").find("Value")->get<eng::Text>()->text() +
                    " best=" + h.object("BestCard").find("Value")->get<eng::Text>()->text());
    }
    // The scenario; its events are in `events`.
    void play();
};

void GameSceneRun::play() {
    h.engine->addScene("Selectgame", scenes::buildSelectGame);
    h.engine->addScene("Game",
                       [](eng::Scene& s) { scenes::buildGame(s, menustest::examplePacks()); });
    // The ads load on the harness's frames, at the same point of every run.
    h.engine->loadSceneNow("Game");
    events.mark("scene loaded");
    wait(0.5f);

    events.mark("play");
    click(h.object("PlayButton"));
    wait(0.5f);
    events.mark("pack list");
    click(h.scene()
              .findObjectOfType<menus::PackScreen>(true)
              ->expandableListHandler->ItemAt(0)
              ->gameObject());
    wait(0.6f);
    events.mark("level pages");
    for (auto* tile : h.scene().findObjectsOfType<menus::LevelListItem>())
        if (tile->current) click(tile->gameObject());
    wait(0.2f);
    auto* gm = block::GameManager::instance.get();
    auto* pm = block::PlayingManager::instance.get();
    ASSERT_TRUE(gm && pm);
    ASSERT_NE(gm->CurrentLevel, nullptr);
    noteLabels();
    waitForInput();

    const auto steps = gm->CurrentLevel->hintContainer.hints;
    ASSERT_FALSE(steps.empty());
    for (size_t i = 0; i < steps.size(); ++i) {
        events.mark("step " + std::to_string(i + 1) + ": block " +
                    std::to_string(steps[i].blockIndex) + " by " +
                    std::to_string(steps[i].numberMove));
        ASSERT_LT(static_cast<size_t>(steps[i].blockIndex), pm->blockObjsInGame.size());
        dragPiece(*pm->blockObjsInGame[static_cast<size_t>(steps[i].blockIndex)],
                  steps[i].numberMove);
        wait(0.1f);
        if (!pm->isWinGame) noteLabels();
    }
    EXPECT_TRUE(pm->isWinGame);
    events.mark("waiting for the win popup and its stars");
    wait(3);
    events.note("win popup " + h.object("MoveText").get<eng::Text>()->text() + " " +
                h.object("BestMoveText").get<eng::Text>()->text());

    events.mark("next level");
    click(h.object("NextButton"));
    // Input is still on from the level won; the new level locks it when its blocks are placed.
    wait(0.2f);
    waitForInput();
    noteLabels();
    wait(0.5f);
    events.mark("end");
}

TEST(GameSceneRun, FirstLevelSolvedByDragsThenTheNextLevel) {
    GameSceneRun run;
    run.play();
    run.events.expectMatches("tests/scenes/expected/game_scene.log");
}

// The same run with the reduce-motion switch on: screens fade instead of swiping, the popups
// and the win stars fade instead of zooming, and every event comes at the same frame.
TEST(GameSceneRun, WithLessMotionTheSameEventsComeAtTheSameFrames) {
    std::string texts[2];
    for (const bool still : {false, true}) {
        GameSceneRun run;
        run.events.stampFrames(true);
        if (still) common::ReduceMotion::Set(*run.h.engine, true);
        run.play();
        std::string& text = texts[still];
        std::istringstream lines(run.events.text());
        for (std::string line; std::getline(lines, line);)
            if (line.find("Reduce motion") == std::string::npos &&
                line.find(common::ReduceMotion::kKey) == std::string::npos)
                text += line + "\n";
    }
    EXPECT_EQ(texts[1], texts[0]);
    // The win, its save and the stars of its popup are in the comparison.
    EXPECT_NE(texts[0].find("key Star_0_1 = 3"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("sound star1"), std::string::npos) << texts[0];
}

}  // namespace
