// One scripted run of the ball game's play scene: a level solved by drags with a paid hint, an
// undo and a redo on the way, the ball's run and the win. The run's normalised event log (log
// lines, sounds, preference keys written, the test's notes of labels and buttons) must equal the
// stored one.
#include <gtest/gtest.h>

#include <string>

#include "ball/prefs.h"
#include "engine/ui/button.h"
#include "tests/ball/play_run.h"
#include "tests/support/event_log.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;

// Three slides solve it: the upright straight up out of the way, the across straight right, then
// down into the gap of the bottom row. One star lies off the track.
ball::Level GoldenLevel() {
    return MakeLevel(LM::Star, 3, "F F F F / F Nud* . F / F Nlr Nud F / Sr Nlr* . Gl*",
                     {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
}

struct PlaySceneRun : ::testing::Test {
    PlayRun run;
    test::EventLog events{*run.h};

    void wait(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / run.h->dt - 1e-4));
        for (int i = 0; i < frames; ++i) {
            run.h->step();
            events.collect();
        }
    }
    void click(const std::string& name) {
        run.click(name);
        events.collect();
    }
    void slide(eng::Vec3 cell, eng::Vec2 step) {
        run.drag(cell, step * 0.5f, 0.2f, 4);
        events.collect();
        wait(0.1f);
    }
    void noteBoard() {
        ball::Board& b = run.board();
        int hints = 0;
        for (auto& cell : b.hintRegion->children()) hints += cell->activeSelf();
        int slots = 0;
        for (auto& slot : b.headerStarTransforms) slots += slot->activeSelf();
        events.note("labels " + b.worldNameText->text() + " / " + b.levelNameText->text() +
                    " moves=" + b.currentMoveText->text() + " target=" + b.targetMoveText->text() +
                    " best=" + b.bestMoveText->text() +
                    " coins=" + run.h->object("Balance").get<eng::Text>()->text());
        events.note(std::string("buttons undo=") + (b.undoButton->interactable() ? "on" : "off") +
                    " redo=" + (b.redoButton->interactable() ? "on" : "off") + " hint cells=" +
                    std::to_string(hints) + " header stars=" + std::to_string(slots));
    }
};

TEST_F(PlaySceneRun, ALevelSolvedByDragsWithHintUndoAndRedo) {
    run.AddLevel(0, 0, GoldenLevel());
    ball::Prefs::currentMode(*run.h->prefs, "Star");
    run.h->engine->loadSceneNow("BallPlay");
    events.mark("scene loaded");
    wait(0.5f);
    noteBoard();

    events.mark("hint");
    click("HintButton");
    wait(0.6f);
    noteBoard();

    events.mark("step 1: the upright straight up");
    slide({2, 1, 0}, {0, 1});
    noteBoard();
    events.mark("undo and redo");
    click("UndoButton");
    wait(0.1f);
    noteBoard();
    click("RedoButton");
    wait(0.1f);
    noteBoard();
    events.mark("step 2: the across straight right");
    slide({1, 1, 0}, {1, 0});
    noteBoard();
    events.mark("step 3: and down into the bottom row");
    slide({2, 1, 0}, {0, -1});
    noteBoard();

    events.mark("the ball's run and the win");
    wait(3);
    events.note("win dialogs " + std::to_string(run.winsShown.size()));
    noteBoard();
    events.mark("end");

    events.expectMatches("tests/ball/expected/ball_play.log");
}

}  // namespace
}  // namespace balltest
