// The ball game's daily play scene on the shipped daily levels: it opens the date the home chose,
// its target is the solver's optimum within the weekday's band, a solve pays as a level does and
// keeps its result under the daily's keys only (no world's progress moves), the win dialog says
// so and leads home, and a paid hint is counted.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ball/daily_puzzle.h"
#include "ball/format/daily_bands.h"
#include "ball/kelvor_utils.h"
#include "common/daily/daily_record.h"
#include "scenes/ball/play_scene.h"
#include "shell/currency_controller.h"
#include "shell/dialogs/dialog_controller.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

struct BallDaily : ::testing::Test {
    // The second argument makes the run use the shipped levels, so these tests add none of their
    // own.
    PlayRun run{{}, true};
    // Bound to an object inside run, so it has to be declared after it: members are initialised in
    // declaration order.
    eng::Engine& engine = *run.h->engine;

    BallDaily() {
        engine.addScene("BallDaily", scenes::buildBallDaily);
        // Today is pinned, written as year * 10000 + month * 100 + day, so that streaks don't
        // depend on the machine's clock.
        engine.fixLocalDate(20261231);
    }
    // The date is chosen first and the scene loaded second, because the scene takes no argument
    // and reads the stored choice as it loads.
    void Start(const common::daily::Date& date) {
        ball::OpenDaily(engine, date);
        engine.loadSceneNow("BallDaily");
        run.h->step(3);
    }
};

TEST_F(BallDaily, TodaysDailyIsProvenInItsBandAndItsSolvePaysAndRaisesTheStreak) {
    const int coins = shell::CurrencyController::GetBalance(engine);
    Start({2026, 12, 31});
    ball::Board& b = run.board();
    ASSERT_NE(b.level, nullptr);
    EXPECT_EQ(b.dailyDate, 20261231);
    EXPECT_EQ(b.worldNameText->text(), "Daily Thu");
    EXPECT_EQ(b.levelNameText->text(), "Dec 31");
    // Solved from the untouched board, before any slide, so its length can be compared with the
    // level's target.
    const auto slides = run.solution();
    EXPECT_EQ(static_cast<int>(slides.size()), b.level->targetMove);
    // The bands are indexed by weekday from Monday = 0, so Thursday is entry 3.
    const ball::DailyBand band = ball::kDailyBands[3];
    EXPECT_GE(b.level->targetMove, band.shortest);
    EXPECT_LE(b.level->targetMove, band.longest);
    EXPECT_EQ(b.level->size, band.size);

    for (const auto& [cell, step] : slides) run.slide(cell, step);
    // Gives the last slide and the win sequence time to finish before the coins, the record and
    // the dialog are read.
    run.wait(4);
    ASSERT_TRUE(run.controller().isComplete);
    EXPECT_EQ(shell::CurrencyController::GetBalance(engine), coins + 4);
    const common::daily::DailyRecord record(*run.h->prefs, "ball");
    // The solver's own slides were played, so the moves stored equal the target, and an optimal
    // solve earns all three stars.
    EXPECT_EQ(record.Moves({2026, 12, 31}), b.level->targetMove);
    EXPECT_EQ(record.Stars({2026, 12, 31}), 3);
    EXPECT_EQ(record.CurrentStreak({2026, 12, 31}), 1);
    EXPECT_EQ(record.DailiesSolved(), 1);
    // Every stored key is checked against each prefix; rfind with position 0 matches only at the
    // start, so a daily key that merely contains such a word still passes.
    const nlohmann::json stored = run.h->prefs->toJson();
    for (const auto& [key, value] : stored.items())
        for (const char* world : {"num_star_", "best_move_", "unlocked_level_", "continue_"})
            EXPECT_NE(key.rfind(world, 0), 0u) << key;

    shell::Dialog* win = shell::DialogController::instance->current();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(run.h->object("WinDialog").find("Title")->get<eng::Text>()->text(), "Daily solved");
    run.click("NextButton");
    run.wait(1);
    EXPECT_EQ(run.h->scene().name(), "Home");
}

TEST_F(BallDaily, FarDatesPlayADailyOfTheirWeekdaysBandAndAMissingOneGoesHome) {
    for (const common::daily::Date& date :
         {common::daily::kFirstDate, common::daily::kLastDate, common::daily::Date{2150, 3, 3}}) {
        SCOPED_TRACE(common::daily::IsoText(date));
        // Asks for the level directly, without the scene, so dates far from the pinned today can
        // be checked cheaply.
        const ball::Level* level = ball::DailyLevel(engine, date);
        ASSERT_NE(level, nullptr);
        const ball::DailyBand band =
            ball::kDailyBands[static_cast<size_t>(common::daily::Weekday(date))];
        EXPECT_GE(level->targetMove, band.shortest);
        EXPECT_LE(level->targetMove, band.longest);
    }
    // No daily opened: the scene goes back home.
    engine.prefs().deleteKey("daily_ball_open");
    engine.loadSceneNow("BallDaily");
    run.h->step(3);
    EXPECT_TRUE(run.h->logged("the daily could not be loaded"));
}

TEST_F(BallDaily, APaidHintIsCountedOncePerVisit) {
    Start({2026, 12, 30});
    // Far more than one hint costs, so a second charge would go through and show up in the count.
    shell::CurrencyController::SetBalance(engine, 100);
    run.click("HintButton");
    // Presses during the reveal are ignored, so it has to end before the next click can hide the
    // hint.
    run.wait(2);
    run.click("HintButton");  // hides it
    run.click("HintButton");  // shows it again, unpaid
    EXPECT_EQ(common::daily::DailyRecord(*run.h->prefs, "ball").HintsUsed(), 1);
}

TEST_F(BallDaily, TheStatisticsCountBothModesTheFewestMovesAndTheDailies) {
    eng::PreferenceStore& prefs = *run.h->prefs;
    const ball::Level* first = ball::kelvor::Utils::GetLevel(engine, 0, 0);
    ASSERT_NE(first, nullptr);
    prefs.setInt("num_star_Star_0_0", 2);
    prefs.setInt("num_star_NoStar_0_0", 3);  // the better of the two modes
    prefs.setInt("best_move_NoStar_0_0", first->targetMove);
    prefs.setInt("num_star_Star_0_1", 1);
    prefs.setInt("best_move_Star_0_1", 999);
    // The daily's two stars must stay out of the star total below; it counts only toward the
    // dailies and the streak.
    common::daily::DailyRecord(prefs, "ball").RecordSolve({2026, 12, 31}, {2026, 12, 31}, 9, 2);
    const common::daily::Stats s = ball::GatherStats(engine);
    EXPECT_EQ(s.levels, 600);
    EXPECT_EQ(s.levelsSolved, 2);
    // Level 0 gives max(2, 3) = 3 and level 1 gives 1, so 4; adding both modes would give 6.
    EXPECT_EQ(s.stars, 4);
    // Three stars for each of the 600 levels, counted once rather than once per mode.
    EXPECT_EQ(s.starsPossible, 1800);
    // Only level 0 has a best equal to its target; the 999 stored for level 1 is solved but not
    // optimal.
    EXPECT_EQ(s.optimalSolves, 1);
    EXPECT_EQ(s.dailiesSolved, 1);
    EXPECT_EQ(s.streak, 1);
    EXPECT_EQ(s.bestStreak, 1);
}

}  // namespace
}  // namespace balltest
