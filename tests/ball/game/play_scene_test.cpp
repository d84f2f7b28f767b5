// One scripted run of the ball game's play scene on the first shipped level: a paid hint, then
// drags along an optimal solution with an undo and a redo after the first one, the ball's run
// and the win. The run's normalised event log (log lines, sounds, preference keys written, the
// test's notes of labels and buttons) must equal the stored one.
#include <gtest/gtest.h>

#include <string>

#include "ball/prefs.h"
#include "engine/ui/button.h"
#include "tests/ball/game/play_run.h"
#include "tests/support/event_log.h"

namespace balltest {
namespace {

struct PlaySceneRun : ::testing::Test {
    PlayRun run{{}, true};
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

TEST_F(PlaySceneRun, FirstShippedLevelSolvedByDragsWithHintUndoAndRedo) {
    ball::Prefs::currentMode(*run.h->prefs, "Star");
    run.h->engine->loadSceneNow("BallPlay");
    events.mark("scene loaded");
    wait(0.5f);
    noteBoard();

    events.mark("hint");
    click("HintButton");
    wait(1);
    noteBoard();

    const auto slides = run.solution();
    ASSERT_GE(slides.size(), 2u);
    for (size_t i = 0; i < slides.size(); ++i) {
        const auto& [cell, step] = slides[i];
        events.mark("step " + std::to_string(i + 1) + ": the tile at (" +
                    std::to_string(static_cast<int>(cell.x)) + ", " +
                    std::to_string(static_cast<int>(cell.y)) + ") by (" +
                    std::to_string(static_cast<int>(step.x)) + ", " +
                    std::to_string(static_cast<int>(step.y)) + ")");
        slide(cell, step);
        noteBoard();
        if (i != 0) continue;
        events.mark("undo and redo");
        click("UndoButton");
        wait(0.1f);
        noteBoard();
        click("RedoButton");
        wait(0.1f);
        noteBoard();
    }

    events.mark("the ball's run and the win");
    wait(6);
    events.note("win dialogs " + std::to_string(run.winsShown.size()));
    noteBoard();
    events.mark("end");

    events.expectMatches("tests/ball/game/expected/ball_play.log");
}

// The first frame already shows the board as every later one does: fitted to its area, with its
// tiles sized to their cells and showing their pictures (not at size 0 until the second).
TEST(PlaySceneFirstFrame, ShowsTheBoardAtItsSize) {
    PlayRun run{{}, true};
    ball::Prefs::currentMode(*run.h->prefs, "Star");
    run.h->engine->loadSceneNow("BallPlay");
    run.h->step();
    struct Look {
        eng::Vec3 boardScale;
        std::vector<std::pair<std::string, eng::Vec2>> tiles;  // art, size
    };
    auto look = [&] {
        Look l{run.h->object("Board").localScale(), {}};
        for (auto& [cell, ref] : run.board().tiles) {
            const eng::Image* picture = ref->image.get();
            l.tiles.emplace_back(picture ? picture->art() : "",
                                 picture ? picture->gameObject().rect()->sizeDelta() : eng::Vec2{});
        }
        return l;
    };
    const Look first = look();
    run.h->step(3);
    const Look later = look();
    EXPECT_GT(first.boardScale.x, 0.f);
    EXPECT_EQ(first.boardScale, later.boardScale);
    ASSERT_FALSE(first.tiles.empty());
    EXPECT_EQ(first.tiles, later.tiles);
    for (const auto& [art, size] : first.tiles) EXPECT_FALSE(art.empty());
}

}  // namespace
}  // namespace balltest
