// Help from the player's own position in the ball game: the hint button (switch on) shows the
// next slide (glowing tile, arrow toward the empty cell) and the track of an optimal solution;
// following it continues it, another slide recomputes, undo and redo follow; the moves-to-go
// label; a press before the answer waits; a level past the map's cap gets the paid hint. Over
// the hardest shipped level of each world: following the help through real drags completes the
// track in exactly "moves to go" slides, the plain solver's optimum, from the start and after
// seeded random slides.
#include "ball/board_help.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "puzzles/ball/solver.h"
#include "shell/currency_controller.h"
#include "tests/ball/game/play_run.h"
#include "tests/support/sanitized.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;
namespace pb = puzzles::ball;

// Lines holding fragment.
int Count(const eng::Log& log, const std::string& fragment) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

struct HelpRun {
    PlayRun& run;

    ball::BoardHelp& help() { return *run.board().gameObject().get<ball::BoardHelp>(); }
    std::string toGo() { return run.h->object("MovesToGoText").get<eng::Text>()->text(); }
    // The cell under the glow, and the step the arrow points along.
    eng::Vec3 glowCell() {
        const float w = run.board().cellWidth();
        const eng::Vec3 at = help().glow->localPosition();
        return {std::floor(at.x / w), std::floor(at.y / w), 0};
    }
    eng::Vec2 arrowStep() {
        const float turn = help().arrow->localRotation();
        if (turn == 90) return {0, 1};
        if (turn == -90) return {0, -1};
        if (turn == 180) return {-1, 0};
        return {1, 0};
    }
    bool shown() { return help().showing() && help().glow->activeSelf(); }
    // Steps frames until the map is finished (the largest shipped component takes a few
    // seconds of frames in fixed steps).
    void WaitForMap() {
        for (int i = 0; i < 3000 && !help().map(); ++i) run.h->step();
        ASSERT_TRUE(help().map());
    }
    // Follows the help through drags until the track is complete; the number of slides.
    int Follow() {
        int slides = 0;
        while (!run.controller().isComplete && slides < 200) {
            if (!shown()) return -1;
            run.slide(glowCell(), arrowStep());
            ++slides;
        }
        return slides;
    }
};

struct BoardHelpTest : ::testing::Test {
    PlayRun run;
    HelpRun help{run};
    void SetUp() override {
        run.h->prefs->setInt(ball::BoardHelp::kHintsKey, 1);
        run.h->prefs->setInt(ball::BoardHelp::kMovesKey, 1);
        // Two slides: the lower across piece right, the one above it down.
        run.AddLevel(0, 0,
                     MakeLevel(LM::NoStar, 3, "F F F F / F Nud . F / F Nlr Nud F / Sr Nlr . Gl",
                               {{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    }
    int coins() { return shell::CurrencyController::GetBalance(*run.h->engine); }
};

TEST_F(BoardHelpTest, TheHintShowsTheNextSlideAndTheTrackAndFollowsThePlayer) {
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 25);
    help.WaitForMap();
    EXPECT_EQ(help.toGo(), "to go: 2");
    run.click("HintButton");
    EXPECT_EQ(coins(), 15);
    ASSERT_TRUE(help.shown());
    EXPECT_FALSE(run.board().hintBeginShowing);  // not the paid reveal
    EXPECT_EQ(help.glowCell(), (eng::Vec3{1, 0, 0}));
    EXPECT_EQ(help.arrowStep(), (eng::Vec2{1, 0}));
    EXPECT_EQ(help.help().litCells(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(help.help().helpRegion->childCount(), 4u);

    // Following it goes on to the next slide.
    run.slide({1, 0, 0}, {1, 0});
    EXPECT_EQ(help.toGo(), "to go: 1");
    ASSERT_TRUE(help.shown());
    EXPECT_EQ(help.glowCell(), (eng::Vec3{1, 1, 0}));
    EXPECT_EQ(help.arrowStep(), (eng::Vec2{0, -1}));

    // Undo brings the first slide back; redo the second; the pressed help follows both.
    run.click("UndoButton");
    EXPECT_EQ(help.toGo(), "to go: 2");
    EXPECT_EQ(help.glowCell(), (eng::Vec3{1, 0, 0}));
    run.wait(0.1f);
    run.click("RedoButton");
    EXPECT_EQ(help.glowCell(), (eng::Vec3{1, 1, 0}));
    run.wait(0.1f);

    // A second press hides it; a third shows it again for nothing.
    run.click("HintButton");
    EXPECT_FALSE(help.help().showing());
    EXPECT_FALSE(help.help().glow->activeSelf());
    run.h->step(1);
    EXPECT_EQ(help.help().helpRegion->childCount(), 0u);
    run.click("HintButton");
    EXPECT_EQ(coins(), 15);
    EXPECT_EQ(help.Follow(), 1);
    EXPECT_EQ(help.toGo(), "solved");
    EXPECT_FALSE(help.help().glow->activeSelf());
}

TEST_F(BoardHelpTest, ASlideAgainstTheHintRecomputesFromThere) {
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 25);
    help.WaitForMap();
    run.click("HintButton");
    ASSERT_EQ(help.glowCell(), (eng::Vec3{1, 0, 0}));
    run.slide({2, 1, 0}, {0, 1});  // the upright up instead
    EXPECT_EQ(run.board().currentMove(), 1);
    const size_t optimum = run.solution().size();
    EXPECT_EQ(help.toGo(), "to go: " + std::to_string(optimum));
    ASSERT_TRUE(help.shown());
    EXPECT_EQ(help.Follow(), static_cast<int>(optimum));
}

TEST_F(BoardHelpTest, WithTheSwitchOffTheButtonGivesThePaidHint) {
    run.h->prefs->setInt(ball::BoardHelp::kHintsKey, 0);
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 25);
    run.click("HintButton");
    EXPECT_TRUE(run.board().hintBeginShowing);
    EXPECT_FALSE(help.help().showing());
    EXPECT_EQ(coins(), 15);
}

TEST_F(BoardHelpTest, NineCoinsBuyNothing) {
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 9);
    help.WaitForMap();
    run.click("HintButton");
    EXPECT_FALSE(help.help().showing());
    EXPECT_FALSE(run.board().usedHint);
    EXPECT_EQ(coins(), 9);
}

TEST_F(BoardHelpTest, ALevelPastTheCapGetsThePaidHintWithOneLogLine) {
    run.h->prefs->setInt(ball::BoardHelp::kHintsKey, 0);
    run.h->prefs->setInt(ball::BoardHelp::kMovesKey, 0);
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 25);
    help.help().mostPositions = 2;
    run.h->prefs->setInt(ball::BoardHelp::kHintsKey, 1);
    run.h->step(2);
    EXPECT_EQ(Count(run.h->log, "[Help] the level is too large to help from here"), 1);
    run.click("HintButton");
    EXPECT_FALSE(help.help().showing());
    EXPECT_TRUE(run.board().hintBeginShowing);
    EXPECT_EQ(coins(), 15);
    EXPECT_EQ(Count(run.h->log, "[Help] no answer from here"), 1);
}

// Shipped levels: the hardest of each world (World 4's level 107 has the largest component
// shipped), and the first. That largest one takes most of a minute under the sanitizers: the
// sanitized build skips it, and ./test follows it in its optimised build.
struct ShippedHelpTest : ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShippedHelpTest, FollowingTheHelpCompletesInExactlyTheMovesToGo) {
    const auto [world, level] = GetParam();
    if (test::kSanitized && world == 4 && level == 107)
        GTEST_SKIP() << "run by the optimised build";
    PlayRun run({}, true);
    HelpRun help{run};
    run.h->prefs->setInt(ball::BoardHelp::kHintsKey, 1);
    run.h->prefs->setInt(ball::BoardHelp::kMovesKey, 1);
    std::mt19937 rng(static_cast<unsigned>(29 + world * 1000 + level));
    // From the start, then in a new visit after seeded random slides.
    for (int walk : {0, 8}) {
        SCOPED_TRACE("after " + std::to_string(walk) + " random slides");
        run.Start(world, level);
        shell::CurrencyController::SetBalance(*run.h->engine, 25);
        if (walk == 0) {
            // Pressed at once: the press waits, and the button shows it is thinking.
            run.click("HintButton");
            if (!help.help().map()) {
                EXPECT_TRUE(help.help().waiting());
                EXPECT_TRUE(help.help().thinkingMark->activeSelf());
                EXPECT_EQ(help.toGo(), "to go: -");
            }
            help.WaitForMap();
            run.h->step();
            EXPECT_FALSE(help.help().thinkingMark->activeSelf());
        } else {
            help.WaitForMap();
            for (int i = 0; i < walk; ++i) {
                const pb::Position& at = run.board().model();
                const std::vector<pb::Slide> all = at.Moves();
                if (all.empty()) break;
                const pb::Slide s =
                    all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)];
                pb::Position next = at;
                next.Apply(s);
                if (next.Complete()) continue;  // a walk stays short of a solution
                const pb::Offset d = pb::StepOf(s.toward);
                run.slide({static_cast<float>(at.X(s.from)), static_cast<float>(at.Y(s.from)), 0},
                          {static_cast<float>(d.dx), static_cast<float>(d.dy)});
            }
            run.click("HintButton");
        }
        ASSERT_TRUE(help.shown());
        const int optimum = pb::Solve(run.board().model()).moves();
        EXPECT_EQ(help.toGo(), "to go: " + std::to_string(optimum));
        EXPECT_EQ(help.Follow(), optimum);
        EXPECT_TRUE(run.controller().isComplete);
        EXPECT_EQ(help.toGo(), "solved");
    }
}

INSTANTIATE_TEST_SUITE_P(HardestOfEachWorld, ShippedHelpTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{0, 118}, std::pair{1, 114},
                                           std::pair{2, 119}, std::pair{3, 118}, std::pair{4, 119},
                                           std::pair{4, 107}));

}  // namespace
}  // namespace balltest

namespace balltest {
namespace {

// What a run shows, frame by frame, wherever it changes: the label, the thinking mark, the
// glow's cell, and every log line.
std::vector<std::string> Transcript() {
    PlayRun run({}, true);
    HelpRun help{run};
    run.h->prefs->setInt(ball::BoardHelp::kHintsKey, 1);
    run.h->prefs->setInt(ball::BoardHelp::kMovesKey, 1);
    run.Start(4, 119);  // a large component: its map takes frames
    shell::CurrencyController::SetBalance(*run.h->engine, 25);
    run.click("HintButton");
    std::vector<std::string> out;
    std::string last;
    for (int frame = 0; frame < 200; ++frame) {
        run.h->step();
        if (frame == 100 && help.shown()) run.slide(help.glowCell(), help.arrowStep());
        std::string now = help.toGo() + (help.help().thinkingMark->activeSelf() ? " thinking" : "");
        if (help.shown()) {
            const eng::Vec3 c = help.glowCell();
            now += " glow " + std::to_string(int(c.x)) + "," + std::to_string(int(c.y));
        }
        if (now != last) out.push_back(std::to_string(frame) + ": " + now);
        last = now;
    }
    for (const auto& line : run.h->log.lines()) out.push_back(line.text);
    return out;
}

TEST(HelpRepeats, ARunWithBothSwitchesOnRepeatsExactly) {
    const std::vector<std::string> first = Transcript();
    EXPECT_EQ(Transcript(), first);
    // The answer came some frames after the press, and the help followed the slide.
    ASSERT_GE(first.size(), 3u);
    EXPECT_NE(first[0].find("to go: - thinking"), std::string::npos) << first[0];
    EXPECT_EQ(std::count_if(first.begin(), first.end(),
                            [](const std::string& s) { return s.find(" glow ") != s.npos; }),
              2);
}

}  // namespace
}  // namespace balltest

namespace balltest {
namespace {

// On the desktop the map is made on a worker thread: leaving the level while it runs stops and
// joins it (the sanitized build watches the memory), and staying gets the answer.
TEST(HelpOnAThread, LeavingWhileTheWorkerRunsStopsItAndStayingAnswers) {
    PlayRun run({}, true);
    HelpRun help{run};
    run.h->engine->time().fixedStep(false);
    run.h->prefs->setInt(ball::BoardHelp::kMovesKey, 1);
    run.Start(4, 107);
    EXPECT_EQ(help.help().map(), nullptr);
    run.Start(4, 119);  // a new visit while the first worker is busy
    for (int i = 0; i < 2000 && !help.help().map(); ++i) {
        run.h->step();
        usleep(1000);
    }
    ASSERT_NE(help.help().map(), nullptr);
    EXPECT_EQ(help.toGo(), "to go: " + std::to_string(pb::Solve(run.board().model()).moves()));
}

}  // namespace
}  // namespace balltest
