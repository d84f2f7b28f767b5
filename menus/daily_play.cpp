// The block game's dailies on the game screen.
#include "menus/daily_play.h"

#include "block/daily_puzzle.h"
#include "block/game_manager.h"
#include "common/daily/daily_record.h"
#include "engine/core/engine.h"
#include "menus/screen_manager.h"

namespace menus {

// Runs dailies through the same GameManager as the packs' levels, told apart by a nonzero
// dailyDate. Open builds the day's level and hands it to the manager, Won stores the result in the
// record, and Gather reads that record together with the levels' stored ratings. DailyTitle polls
// the manager every frame, so nothing has to tell it that the level changed.
void DailyTitle::onUpdate() {
    const block::GameManager* gm = block::GameManager::instance.get();
    const bool daily = gm && gm->CurrentLevel && gm->CurrentLevel->dailyDate != 0;
    eng::Text* text = caption.get();
    const char* want = daily ? "DAILY" : "LEVEL";
    if (text && text->text() != want) text->text(want);
}

bool DailyPlay::Open(const common::daily::Date& date) {
    block::GameManager* gm = block::GameManager::instance.get();
    if (!gm) return false;
    level_ = block::DailyLevel(engine(), date);
    if (!level_.CanStart()) {
        engine().log().error("Daily " + common::daily::IsoText(date) + " cannot be played");
        return false;
    }
    // The puzzle's text, so runs of the desktop and the browser builds can be held together.
    engine().log().info("[Daily] block " + common::daily::IsoText(date) + " puzzle " + level_.data);
    if (ScreenManager* screens = ScreenManager::Instance(engine())) screens->Show("game");
    // The manager gets a pointer to the member, so this component must outlive the play, and the
    // next Open overwrites the same object.
    gm->CurrentLevel = &level_;
    gm->PlayGame();
    return true;
}

void DailyPlay::Won(const block::LevelBlock& level, int32_t stars) {
    const auto date = common::daily::DateOfNumber(level.dailyDate);
    block::GameManager* gm = block::GameManager::instance.get();
    if (!date || !gm) return;
    // The move count comes from the manager, not from the level passed in, so call this while
    // gm->move still holds the winning play's count.
    common::daily::DailyRecord(engine().prefs(), "block")
        .RecordSolve(*date, common::daily::Today(engine()), gm->move, stars);
}

int DailyPlay::Optimal(const common::daily::Date& date) {
    const auto level = block::DailyPackLevel(engine(), date);
    return level ? CountedMoves(level->moves) : 0;
}

common::daily::Stats DailyPlay::Gather() {
    common::daily::Stats s;
    eng::PreferenceStore& prefs = engine().prefs();
    if (block::GameManager* gm = block::GameManager::instance.get()) {
        for (auto& [pack, levels] : gm->AllLevels) {
            for (block::LevelBlock& level : levels) {
                ++s.levels;
                const int stars = level.GetStar(prefs);
                // An unrated level counts towards the total only.
                if (stars == 0) continue;
                ++s.levelsSolved;
                s.stars += stars;
                // The hint is an optimal solution: a best of its length is the fewest moves.
                level.LoadHint(engine().log());
                const auto best = level.LoadBestMove(prefs);
                const auto steps = static_cast<int32_t>(level.hintContainer.hints.size());
                // A 12-step hint is 11 counted moves, so a best of 11 is optimal and 12 is not. A
                // best of 0 never counts, even when the hint is empty.
                if (best > 0 && best <= CountedMoves(steps)) ++s.optimalSolves;
            }
        }
    }
    // Without a manager the level totals stay 0, while the dailies' numbers below are still filled
    // in.
    s.starsPossible = s.levels * block::LevelBlock::kMaxStars;
    const common::daily::DailyRecord record(prefs, "block");
    s.dailiesSolved = record.DailiesSolved();
    s.streak = record.CurrentStreak(common::daily::Today(engine()));
    s.bestStreak = record.BestStreak();
    s.hintsUsed = record.HintsUsed();
    return s;
}

}  // namespace menus
