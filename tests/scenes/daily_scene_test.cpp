// The block game's dailies played on the real "Game" scene with the shipped daily packs: the
// main screen's Daily entry opens the panel, a day's Play opens its puzzle on the game screen,
// solving it pays as a level does and keeps the result under the daily's keys only (no pack's
// progress moves), Next leads back to the panel, and Share copies the result.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "block/daily_puzzle.h"
#include "block/format/daily_bands.h"
#include "block/format/layout_board.h"
#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "block/star_balance.h"
#include "common/daily/daily_record.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "menus/daily_play.h"
#include "puzzles/block/solver.h"
#include "scenes/block/game_scene.h"
#include "scenes/select_game_scene.h"
#include "tests/support/harness.h"

namespace {

// Drives the block game's dailies from button clicks to stored results, on a clock held at one
// date. The fixture loads the "Game" scene, and its helpers click named objects and read their
// labels. Most solving goes through playDay, which opens a day from the panel, waits until the
// board takes input and drags the pieces along the level's own hint steps. The tests then compare
// what the panel, toast, clipboard and log show with what the preference store holds. That store
// is shared by the scene and the test, so values written or read directly through h.prefs are the
// game's own.
struct BlockDaily : ::testing::Test {
    test::Harness h;

    BlockDaily() {
        // Set before the scene loads, so the scene starts on this date. The expected labels,
        // streaks and move band below all follow from it.
        h.engine->fixLocalDate(20261231);
        h.engine->addScene("Selectgame", scenes::buildSelectGame);
        h.engine->addScene("Game", [](eng::Scene& s) { scenes::buildGame(s); });
        h.engine->loadSceneNow("Game");
        h.advance(0.5f);
    }
    void click(const eng::GameObject& element) {
        h.click(element);
        h.advance(0.1f);
    }
    // The number counts days back from today: Day0 is 2026-12-31 and Day6 is 2026-12-25.
    eng::GameObject& dayButton(int day) {
        return *h.object("Day" + std::to_string(day)).find("Play");
    }
    std::string text(eng::GameObject& g) { return g.get<eng::Text>()->text(); }
    std::string dayResult(int day) {
        return text(*h.object("Day" + std::to_string(day)).find("Result"));
    }
    bool open(const std::string& panel) { return h.object(panel).activeSelf(); }
    std::string toast() { return text(*h.object("Toast").find("Message")); }

    // Gives the board up to 600 frames to unlock; a drag made earlier would not be a fair move.
    // The assertion ends this helper alone, not the test that called it.
    void waitForInput() {
        for (int i = 0; i < 600 && !block::PlayingManager::instance->isMoveBeginGame; ++i) h.step();
        ASSERT_TRUE(block::PlayingManager::instance->isMoveBeginGame);
    }
    // A slow drag of a piece by some cells along its axis, from its first cell.
    void dragPiece(block::BlockObj& piece, int cells) {
        // The grip point is read from the collider at the time of the drag, so a piece that an
        // earlier step moved is taken where it now stands.
        auto* hit = piece.boxs.front()->get<eng::BoxCollider2D>();
        const eng::Vec2 c = hit->worldBounds().center();
        const eng::Vec3 from{c.x, c.y, 0};
        // One cell is one world unit and the sign gives the direction: -2 on a vertical piece
        // becomes the offset {0, -2, 0}.
        const eng::Vec3 offset =
            piece.horizontal ? eng::Vec3{float(cells), 0, 0} : eng::Vec3{0, float(cells), 0};
        h.drag(h.screenOfWorld(from), h.screenOfWorld(from + offset), 0.5f, 10);
        h.advance(0.1f);
    }
    // Opens a day's daily from the main screen and solves it along its stored solution.
    void playDay(int day) {
        click(h.object("DailyButton"));
        ASSERT_TRUE(open("DailyPanel"));
        click(dayButton(day));
        EXPECT_FALSE(open("DailyPanel"));
        h.advance(0.3f);
        waitForInput();
        auto* gm = block::GameManager::instance.get();
        auto* pm = block::PlayingManager::instance.get();
        // The steps must run in stored order, since a later slide may need the room an earlier one
        // made. blockIndex picks the piece and numberMove is its signed distance in cells.
        for (const auto& step : gm->CurrentLevel->hintContainer.hints)
            dragPiece(*pm->blockObjsInGame[static_cast<size_t>(step.blockIndex)], step.numberMove);
        EXPECT_TRUE(pm->isWinGame);
        // Time for the win popup to arrive, because callers go on to click its NextButton.
        h.advance(3);
    }
};

TEST_F(BlockDaily, TodaysPuzzleIsTheDatesWithItsProvenTargetAndItsWinPaysAndRaisesTheStreak) {
    click(h.object("DailyButton"));
    EXPECT_EQ(text(*h.object("Day0").find("Date")), "Today  2026-12-31");
    EXPECT_EQ(text(*h.object("Day6").find("Date")), "Fri  2026-12-25");
    EXPECT_EQ(dayResult(0), "Not solved yet");
    click(*h.object("DailyPanel").find("Close"));
    EXPECT_FALSE(open("DailyPanel"));

    playDay(0);
    auto* gm = block::GameManager::instance.get();
    ASSERT_NE(gm->CurrentLevel, nullptr);
    EXPECT_EQ(gm->CurrentLevel->dailyDate, 20261231);
    EXPECT_EQ(text(h.object("PackText")), "Thursday 2026-12-31");
    EXPECT_EQ(text(*h.object("LevelTitle").find("Caption")), "DAILY");
    EXPECT_EQ(text(h.object("LevelText")), "31");
    // The target is the solver's optimum, within Thursday's band.
    auto board = block::LayoutBoard(gm->CurrentLevel->levelData, nullptr);
    ASSERT_TRUE(board);
    // Solved afresh from the level's layout, so the stored hint count is checked against an
    // independent result and not against itself.
    const auto optimum = puzzles::block::Solve(*board);
    const int target = static_cast<int>(gm->CurrentLevel->hintContainer.hints.size());
    EXPECT_EQ(static_cast<int>(optimum.steps.size()), target);
    EXPECT_GE(target, 18);
    EXPECT_LE(target, 22);

    // Rated as a level, paid as a level. The counter leaves out the key block's slide out.
    const int counted = target - 1;
    // A stored solution of 20 steps is shown as 19 moves, so Thursday's 18 to 22 steps appear to
    // the player as 17 to 21.
    EXPECT_EQ(menus::DailyPlay::CountedMoves(target), counted);
    EXPECT_EQ(text(h.object("MoveText")), "move:" + std::to_string(counted));
    // An exact balance, so a win paid twice would fail as well as one not paid.
    EXPECT_EQ(block::StarBalance::Get(*h.prefs), block::GameManager::kStarsPerWin);
    const common::daily::DailyRecord record(*h.prefs, "block");
    EXPECT_EQ(record.Stars({2026, 12, 31}), 3);
    EXPECT_EQ(record.Moves({2026, 12, 31}), counted);
    EXPECT_EQ(record.CurrentStreak({2026, 12, 31}), 1);
    EXPECT_EQ(record.DailiesSolved(), 1);
    // No pack's progress moved: no rating, best or frontier key was written.
    const nlohmann::json stored = h.prefs->toJson();
    // With a start position of 0, rfind can match only at the front of the key, which makes it a
    // prefix test: "Star_0_1" gives 0 and fails, other keys give npos. The json is a named
    // variable because items() refers to it throughout the loop.
    for (const auto& [key, value] : stored.items()) {
        EXPECT_NE(key.rfind("Star_", 0), 0u) << key;
        EXPECT_NE(key.rfind("Move_", 0), 0u) << key;
    }
    // This key is a pack's mode name with no common prefix, so the loop above cannot catch it.
    EXPECT_FALSE(h.prefs->hasKey(gm->gameModeInfors.front().nameGameMode));

    // Next leads back to the panel, which shows the result; Share copies it.
    click(h.object("NextButton"));
    h.advance(0.5f);
    ASSERT_TRUE(open("DailyPanel"));
    EXPECT_EQ(dayResult(0), "3 stars, " + std::to_string(counted) + " moves");
    EXPECT_EQ(text(*h.object("DailyPanel").find("Streak")), "Streak 1   Best 1");
    click(*h.object("DailyPanel").find("Share"));
    // Both numbers are on the counter's scale, without the final slide out. They are equal here
    // because the puzzle was played along a shortest solution.
    const std::string shared = "Puzzle Pair block daily 2026-12-31: " + std::to_string(counted) +
                               " moves (optimal " + std::to_string(counted) +
                               "), 3 stars, streak 1";
    EXPECT_EQ(h.backend.clipboard(), shared);
    EXPECT_TRUE(h.logged("[Daily] share: " + shared));
    h.advance(0.5f);  // the time a page's clipboard has to refuse
    EXPECT_EQ(toast(), "Copied to the clipboard");
}

TEST_F(BlockDaily, APastDaysPuzzleCountsAsSolvedButKeepsTheStreak) {
    // Two days back is 2026-12-29. The solve is stored under that date, so the streak asked for as
    // of the 31st stays 0.
    playDay(2);
    const common::daily::DailyRecord record(*h.prefs, "block");
    EXPECT_EQ(record.DailiesSolved(), 1);
    EXPECT_EQ(record.Stars({2026, 12, 29}), 3);
    EXPECT_EQ(record.CurrentStreak({2026, 12, 31}), 0);
    EXPECT_EQ(block::GameManager::instance->CurrentLevel->dailyDate, 20261229);
}

TEST_F(BlockDaily, ARefusedClipboardSaysSoAndShareWaitsForASolve) {
    click(h.object("DailyButton"));
    click(*h.object("DailyPanel").find("Share"));
    EXPECT_EQ(toast(), "Solve today's daily first");
    EXPECT_TRUE(h.backend.clipboard().empty());
    click(*h.object("DailyPanel").find("Close"));
    playDay(0);
    click(h.object("NextButton"));
    h.advance(0.5f);
    h.advance(3.5f);  // the first toast has gone
    h.backend.clipboardRefuses(true);
    click(*h.object("DailyPanel").find("Share"));
    EXPECT_TRUE(h.backend.clipboard().empty());
    EXPECT_EQ(toast(), "The clipboard refused the text");
    // A page's clipboard refuses a moment later: the toast says so, not that it was copied.
    h.advance(3.5f);
    h.backend.clipboardRefuses(false);
    // Here the copy is refused after the click and not during it, so the toast is read only once a
    // second has passed.
    h.backend.clipboardRefusesLater(true);
    click(*h.object("DailyPanel").find("Share"));
    h.advance(1);
    EXPECT_TRUE(h.backend.clipboard().empty());
    EXPECT_EQ(toast(), "The clipboard refused the text");
    EXPECT_TRUE(h.logged("[Daily] the clipboard refused the text"));
}

TEST_F(BlockDaily, TheStatisticsPanelCountsTheDailyAndTheHints) {
    playDay(0);
    click(h.object("NextButton"));
    h.advance(0.5f);
    click(*h.object("DailyPanel").find("Close"));
    click(h.object("StatsButton"));
    ASSERT_TRUE(open("StatsPanel"));
    // The rows follow the order of the log line checked below: 0 is levels solved, 1 stars, 2
    // solved in the fewest moves, 3 dailies, 4 and 5 the current and best streak, 6 hints used.
    auto value = [&](int i) { return text(*h.object("Stat" + std::to_string(i)).find("Value")); };
    // The pack totals stay at zero after a daily win, because its three stars belong to the daily
    // record. The limits fit three stars a level: 300 levels give 900.
    EXPECT_EQ(value(0), "0 / 300");
    EXPECT_EQ(value(1), "0 / 900");
    EXPECT_EQ(value(3), "1");
    EXPECT_EQ(value(4), "1");
    EXPECT_EQ(value(5), "1");
    EXPECT_EQ(value(6), "0");
    EXPECT_TRUE(
        h.logged("[Stats] block: Levels solved 0 / 300, Stars 0 / 900, Solved in the "
                 "fewest moves 0, Dailies solved 1, Current streak 1, Best streak 1, "
                 "Hints used 0"));
}

TEST_F(BlockDaily, TheBackKeyClosesAPanelAndOnlyThePanel) {
    for (const char* entry : {"DailyButton", "StatsButton"}) {
        SCOPED_TRACE(entry);
        click(h.object(entry));
        // The std::string makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        const std::string panel = entry == std::string("DailyButton") ? "DailyPanel" : "StatsPanel";
        ASSERT_TRUE(open(panel));
        h.key(eng::Key::Escape);
        h.advance(0.5f);
        EXPECT_FALSE(open(panel));
        // Closing the panel must use up the key press: no quit is requested or logged, and the
        // scene stays the same.
        EXPECT_FALSE(h.engine->quitRequested());
        EXPECT_FALSE(h.logged("Quit Game"));
        EXPECT_EQ(h.scene().name(), "Game");
    }
}

TEST_F(BlockDaily, APaidHintIsCounted) {
    click(h.object("DailyButton"));
    click(dayButton(0));
    h.advance(0.3f);
    waitForInput();
    // Stars are put in the balance directly so that the hint can be paid for without winning a
    // level first.
    block::StarBalance::Set(*h.prefs, 25);
    click(h.object("HintButton"));
    EXPECT_TRUE(h.logged("item hint given"));
    EXPECT_EQ(common::daily::DailyRecord(*h.prefs, "block").HintsUsed(), 1);
}

TEST_F(BlockDaily, ClocksFarOffOrBrokenStillOfferPuzzlesOfTheirWeekdaysBand) {
    // The values include both ends of a four-digit calendar, numbers that are no date (0, -1,
    // month 13 with day 99) and the largest 32-bit int. Going back from 2150-03-03 crosses the end
    // of February in a century year without a leap day: three days earlier is 02-28.
    for (const int clock : {19700101, 99991231, 21500303, 0, -1, 20261399, 2147483647}) {
        SCOPED_TRACE(clock);
        h.engine->fixLocalDate(clock);
        const common::daily::Date today = common::daily::Today(*h.engine);
        for (int back = 0; back < common::daily::kDaysOffered; ++back) {
            const common::daily::Date date = common::daily::AddDays(today, -back);
            const auto level = block::DailyPackLevel(*h.engine, date);
            ASSERT_TRUE(level);
            // The table is indexed by weekday, and both ends of a band are allowed lengths.
            const block::DailyBand band =
                block::kDailyBands[static_cast<size_t>(common::daily::Weekday(date))];
            EXPECT_GE(level->moves, band.shortest);
            EXPECT_LE(level->moves, band.longest);
        }
        click(h.object("DailyButton"));
        EXPECT_TRUE(open("DailyPanel"));
        // Closed again so that the next clock starts from the main screen.
        click(*h.object("DailyPanel").find("Close"));
    }
}

TEST_F(BlockDaily, TheStatisticsOfThePacksComeFromTheirStoredRatingsAndBests) {
    auto* gm = block::GameManager::instance.get();
    block::LevelBlock& first = gm->AllLevels[0][0];
    // The hint steps must be loaded before they are counted. The reference makes this load act on
    // the game's own level object, not on a copy.
    first.LoadHint(h.engine->log());
    const int steps = static_cast<int>(first.hintContainer.hints.size());
    // Keys count packs from 0 and levels from 1, so AllLevels[0][0] is stored as 0_1 and
    // AllLevels[1][0] as 1_1.
    h.prefs->setInt("Star_0_1", 3);
    h.prefs->setInt("Move_0_1", menus::DailyPlay::CountedMoves(steps));  // the fewest
    h.prefs->setInt("Star_0_2", 1);
    h.prefs->setInt("Move_0_2", 40);
    h.prefs->setInt("Star_1_1", 2);  // a best one move over the fewest
    gm->AllLevels[1][0].LoadHint(h.engine->log());
    // The raw step count is one more than the counter's minimum: 12 steps would store a best of 12
    // where the fewest is 11, so this level must not count as solved in the fewest moves.
    h.prefs->setInt("Move_1_1", static_cast<int>(gm->AllLevels[1][0].hintContainer.hints.size()));
    click(h.object("StatsButton"));
    auto value = [&](int i) { return text(*h.object("Stat" + std::to_string(i)).find("Value")); };
    // Three levels have ratings, worth 3 + 1 + 2 = 6 stars, and just the first has a best equal to
    // its minimum.
    EXPECT_EQ(value(0), "3 / 300");
    EXPECT_EQ(value(1), "6 / 900");
    EXPECT_EQ(value(2), "1");
}

}  // namespace
