// Help from the player's own position: the next optimal step shown as a hint step without a
// reset, kept landings elsewhere, undo during the help, the moves-to-go label, the price, a
// press before the answer is ready, and the fall-back to the stored hint.
#include "block/help_from_here.h"

#include <gtest/gtest.h>

#include <random>
#include <span>

#include "block/booster_manager.h"
#include "block/hand_move.h"
#include "block/star_balance.h"
#include "common/ui/stored_switch.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/block/solver.h"
#include "scenes/block/game_board.h"
#include "scenes/ui_kit.h"
#include "tests/block/board_fixture.h"
#include "tests/support/sanitized.h"

namespace blocktest {
namespace {

// Lines holding fragment.
int Count(const eng::Log& log, const std::string& fragment) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

struct HelpTest : BoardTest {
    block::HelpFromHere* help = nullptr;
    eng::Text* toGo = nullptr;

    void SetUp() override {
        h.prefs->setInt(block::HelpFromHere::kHintsKey, 1);
        h.prefs->setInt(block::HelpFromHere::kMovesKey, 1);
        Build();
        help = pm->gameObject().get<block::HelpFromHere>();
        ASSERT_TRUE(help);
        auto& ui = scenes::canvas(h.scene(), "HelpUI");
        toGo = &scenes::label(ui, "MovesToGoText", "", 40);
        help->movesToGoText = toGo;
        Start(0, 1);  // the worked example: block 2 right 1, block 1 down 1, key right 4
    }
    void Slide(eng::Vec2 from, eng::Vec2 to) { Drag(Cell(from.x, from.y), Cell(to.x, to.y), 30); }
    bool Dimmed(size_t k) { return Piece(k).fadeObj->activeSelf(); }
    eng::Vec3 Outline() { return pm->shadowBlock ? pm->shadowBlock->position() : eng::Vec3{-1}; }
    // Five moves that leave the key block at (1,3) and block 2 at (4,0): two moves to go.
    void FiveMoves() {
        Slide({3, 0}, {2, 0});
        Slide({0, 3}, {1, 3});
        Slide({1, 3}, {0, 3});
        Slide({0, 3}, {1, 3});
        Slide({2, 0}, {4, 0});
        ASSERT_EQ(gm->move, 5);
    }
};

TEST_F(HelpTest, AfterFiveMovesTheHelpKeepsTheBoardAndTheCount) {
    EXPECT_EQ(toGo->text(), "to go: 3");
    FiveMoves();
    EXPECT_EQ(toGo->text(), "to go: 2");
    help->Begin();
    EXPECT_TRUE(help->active());
    EXPECT_FALSE(pm->isHint);  // not the stored playback
    EXPECT_EQ(gm->move, 5);
    EXPECT_EQ(moveText->text(), "5");
    EXPECT_EQ(At(0), (eng::Vec3{1, 3, 0}));
    EXPECT_EQ(At(2), (eng::Vec3{4, 0, 0}));
    // Block 1 down one, shown as a stored step is shown.
    EXPECT_TRUE(Dimmed(0));
    EXPECT_FALSE(Dimmed(1));
    EXPECT_TRUE(Dimmed(2));
    EXPECT_EQ(Outline(), (eng::Vec3{3, 0, 0}));
    EXPECT_EQ(pm->shadowBlock->gameObject().name(), "Block_Shadow_Block_1");
    EXPECT_EQ(block::HandMove::instance->to, (eng::Vec3{3, 0, 0}));
    EXPECT_TRUE(Interactable(2));  // undo stays usable
}

TEST_F(HelpTest, ALandingElsewhereStaysCountsAndTheNextStepComesFromIt) {
    FiveMoves();
    help->Begin();
    Slide({3, 1}, {3, 2});  // up instead of down
    EXPECT_EQ(At(1), (eng::Vec3{3, 2, 0}));
    EXPECT_EQ(gm->move, 6);
    EXPECT_TRUE(help->active());
    EXPECT_EQ(Outline(), (eng::Vec3{3, 0, 0}));  // now two cells down
    EXPECT_EQ(toGo->text(), "to go: 2");

    // Undo during the help: the step is worked out again from where undo left the board.
    pm->UndoGame();
    EXPECT_EQ(At(1), (eng::Vec3{3, 1, 0}));
    EXPECT_EQ(Outline(), (eng::Vec3{3, 0, 0}));
    EXPECT_FALSE(Dimmed(1));

    // Following it: the key block is next, then the level is won.
    Slide({3, 1}, {3, 0});
    EXPECT_EQ(toGo->text(), "to go: 1");
    EXPECT_FALSE(Dimmed(0));
    EXPECT_TRUE(Dimmed(1));
    EXPECT_EQ(Outline(), (eng::Vec3{4, 3, 0}));
    h.press(Cell(1, 3));
    for (int i = 1; i <= 20 && !pm->isWinGame; ++i)
        h.move(Cell(1 + 0.2f * static_cast<float>(i), 3));
    EXPECT_TRUE(pm->isWinGame);
    h.release(Cell(4, 3));
    h.step();
    EXPECT_EQ(toGo->text(), "solved");
    h.advance(1.1f);
    ASSERT_EQ(popups.size(), 1u);
}

TEST_F(HelpTest, AReplayEndsTheHelp) {
    help->Begin();
    ASSERT_TRUE(help->active());
    pm->ReplayGame(true);
    EXPECT_FALSE(help->active());
    WaitForInput();
    Slide({3, 0}, {4, 0});
    EXPECT_FALSE(Dimmed(0));  // no step shown after the landing
}

TEST_F(HelpTest, TheHintButtonPaysTheSamePriceForIt) {
    auto& boosters = h.scene().create("Boosters").add<block::BoosterManager>();
    h.step();
    block::StarBalance::Set(*h.prefs, 9);
    boosters.OnEventHint();
    EXPECT_FALSE(help->active());
    EXPECT_EQ(block::StarBalance::Get(*h.prefs), 9);
    block::StarBalance::Set(*h.prefs, 25);
    h.advance(1);  // past the tap guard
    Slide({0, 3}, {1, 3});
    boosters.OnEventHint();
    EXPECT_TRUE(help->active());
    EXPECT_EQ(block::StarBalance::Get(*h.prefs), 15);
    EXPECT_EQ(gm->move, 1);
    EXPECT_EQ(Count(h.log, "item hint given"), 1);
}

TEST_F(HelpTest, APressBeforeTheAnswerIsReadyWaitsAndIsNotLost) {
    auto& mark = h.scene().create("Thinking");
    help->thinkingMark = mark;
    // The next level is placed during a frame; the map starts then and its first slice runs
    // in the next frame's update.
    gm->CurrentLevel = &gm->AllLevels[0].at(1);
    gm->CurrentLevel->LoadHint(h.log);
    gm->CurrentLevel->LoadBlock(h.log);
    gm->PlayGame();
    pm->PlayGame(0.06f);
    for (int i = 0; i < 60 && pm->blockObjsInGame.empty(); ++i) h.step();
    ASSERT_FALSE(pm->blockObjsInGame.empty());
    EXPECT_EQ(help->map(), nullptr);
    help->Begin();
    EXPECT_TRUE(help->waiting());
    h.step();
    EXPECT_FALSE(help->waiting());
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_TRUE(help->active());
    EXPECT_TRUE(pm->shadowBlock && pm->shadowBlock->gameObject().activeSelf());
}

TEST_F(HelpTest, ALevelTooLargeForTheMapFallsBackToTheStoredHint) {
    help->mostPositions = 2;
    Start(0, 1);
    EXPECT_EQ(toGo->text(), "to go: -");
    EXPECT_EQ(Count(h.log, "[Help] the level is too large to help from here"), 1);
    Slide({0, 3}, {1, 3});
    help->Begin();
    EXPECT_FALSE(help->active());
    EXPECT_TRUE(pm->isHint);  // the stored playback, from the layout
    EXPECT_EQ(gm->move, 0);
    EXPECT_EQ(Count(h.log, "[Help] no answer from here; the stored hint plays instead"), 1);
}

TEST_F(HelpTest, WithTheSwitchesOffNoMapIsMadeAndTheLabelIsHidden) {
    common::StoredSwitch::Set(*h.engine, block::HelpFromHere::kHintsKey, "Hints from here", false);
    common::StoredSwitch::Set(*h.engine, block::HelpFromHere::kMovesKey, "Moves to go", false);
    Start(0, 1);
    h.step();
    EXPECT_EQ(help->map(), nullptr);
    EXPECT_FALSE(toGo->gameObject().activeSelf());
    common::StoredSwitch::Set(*h.engine, block::HelpFromHere::kMovesKey, "Moves to go", true);
    h.step(2);
    EXPECT_TRUE(toGo->gameObject().activeSelf());
    EXPECT_EQ(toGo->text(), "to go: 3");
}

}  // namespace
}  // namespace blocktest

namespace blocktest {
namespace {

// Shipped levels, the hardest of each pack among them: following the help through real drags
// wins in exactly "moves to go" moves, the plain solver's optimum, from the start and after
// seeded random moves. The hardest take a minute under the sanitizers: the sanitized build
// follows the first level only, and ./test runs the whole table in its optimised build.
struct ShippedHelpTest : HelpTest {
    void SetUp() override {
        h.prefs->setInt(block::HelpFromHere::kHintsKey, 1);
        h.prefs->setInt(block::HelpFromHere::kMovesKey, 1);
        Build(scenes::loadShippedPacks(*h.engine));
        help = pm->gameObject().get<block::HelpFromHere>();
        ASSERT_TRUE(help);
        auto& ui = scenes::canvas(h.scene(), "HelpUI");
        toGo = &scenes::label(ui, "MovesToGoText", "", 40);
        help->movesToGoText = toGo;
    }
    int PackIndex(const std::string& name) {
        for (size_t i = 0; i < gm->gameModeInfors.size(); ++i)
            if (gm->gameModeInfors[i].nameGameMode == name) return static_cast<int>(i);
        ADD_FAILURE() << "no pack " << name;
        return 0;
    }
    // Moves the piece as the outline shows; false when no step is shown.
    bool FollowOne() {
        if (!help->active() || !pm->shadowBlock) return false;
        for (size_t k = 0; k < pm->blockObjsInGame.size(); ++k) {
            if (Dimmed(k)) continue;
            const eng::Vec3 from = At(k);
            const eng::Vec3 to = Outline();
            if (Piece(k).blockSpecial && to.x == 4) {
                // The key block wins on its way out; the drag goes past the exit.
                h.press(Cell(from.x, from.y));
                for (int i = 1; i <= 30 && !pm->isWinGame; ++i)
                    h.move(Cell(from.x + (to.x + 1 - from.x) * static_cast<float>(i) / 30, from.y));
                h.release(Cell(to.x + 1, to.y));
                h.step();
            } else {
                Slide({from.x, from.y}, {to.x, to.y});
            }
            return true;
        }
        return false;
    }
};

TEST_F(ShippedHelpTest, FollowingTheHelpWinsInExactlyTheMovesToGo) {
    const struct {
        const char* pack;
        int number;
    } cases[] = {{"Beginner", 1},  {"Beginner", 60}, {"Intermediate", 60},
                 {"Advanced", 60}, {"Expert", 60},   {"Master", 60}};
    std::mt19937 rng(29);
    for (const auto& c : std::span(cases).first(test::kSanitized ? 1 : std::size(cases)))
        for (int walk : {0, 6}) {
            SCOPED_TRACE(std::string(c.pack) + " " + std::to_string(c.number) + " after " +
                         std::to_string(walk) + " random moves");
            Start(PackIndex(c.pack), c.number);
            for (int i = 0; i < 3 && !help->map(); ++i) h.step();
            ASSERT_TRUE(help->map());
            for (int i = 0; i < walk; ++i) {
                const auto board = help->CurrentBoard();
                ASSERT_TRUE(board);
                const std::vector<puzzles::block::Step> all = board->Moves();
                const auto s = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)];
                puzzles::block::Board next = *board;
                next.Apply(s);
                if (next.Solved()) continue;  // a walk stays short of the exit
                const eng::Vec3 from = At(static_cast<size_t>(s.piece));
                const eng::Vec3 to = Piece(static_cast<size_t>(s.piece)).GetHintPosition(s.delta);
                Slide({from.x, from.y}, {to.x, to.y});
            }
            const auto now = help->CurrentBoard();
            ASSERT_TRUE(now);
            const int optimum = static_cast<int>(puzzles::block::Solve(*now).steps.size());
            EXPECT_EQ(toGo->text(), "to go: " + std::to_string(optimum));
            const int before = gm->move;
            help->Begin();
            int moves = 0;
            while (!pm->isWinGame && moves <= optimum && FollowOne()) ++moves;
            EXPECT_TRUE(pm->isWinGame);
            EXPECT_EQ(moves, optimum);
            EXPECT_EQ(gm->move, before + optimum - 1);  // the winning drag is not counted
            EXPECT_EQ(toGo->text(), "solved");
            h.advance(1.1f);
        }
}

}  // namespace
}  // namespace blocktest
