// Boosters: a hint paid with stars, undo, and a replay behind an interstitial.
#include "block/booster_manager.h"

#include "block/game_manager.h"
#include "block/help_from_here.h"
#include "block/level_block.h"
#include "block/playing_manager.h"
#include "block/star_balance.h"
#include "common/daily/daily_record.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "shell/google_mobile_ads_script.h"

namespace block {

namespace {

// A level the hint can play: one with hint steps the board accepted.
bool hintPlayable() {
    GameManager* gm = GameManager::instance.get();
    LevelBlock* level = gm ? gm->CurrentLevel : nullptr;
    return level && level->HintsUsable();
}
}  // namespace

void BoosterManager::onCreate() {
    instance = this;
    countAds = 0;
    hintNumber = engine().prefs().getInt(kHintKey, testMode ? kTestHints : kDefaultHints);
    AddHint(0);
}

void BoosterManager::AddHint(int32_t number) {
    hintNumber += number;
    engine().prefs().setInt(kHintKey, hintNumber);
}

void BoosterManager::OnEventHint() {
    if (!hintTaps_.accept(engine().time().unscaledTime())) return;
    auto& prefs = engine().prefs();
    int32_t balance = StarBalance::Get(prefs);
    PlayingManager* board = PlayingManager::instance.get();
    // With "Hints from here" on, the same price buys help from the board as it stands.
    HelpFromHere* help = board ? board->gameObject().get<HelpFromHere>() : nullptr;
    const bool fromHere = help && help->hintsOn();
    // A level without usable hint steps takes no stars: there is nothing to show for them.
    if (balance > kHintPrice - 1 && board && (fromHere ? help->CanHelp() : hintPlayable())) {
        if (fromHere)
            help->Begin();
        else
            board->HintGame();
        engine().log().info("item hint given");
        common::daily::DailyRecord(prefs, "block").CountHint();
        balance -= kHintPrice;
    }
    StarBalance::Set(prefs, balance);
    prefs.flush();
}

void BoosterManager::OnEventUndo() {
    // Presses are not counted toward maxWatchAds, so every press undoes.
    if (PlayingManager* board = PlayingManager::instance.get()) board->UndoGame();
}

void BoosterManager::OnEventReplay() {
    if (!replayTaps_.accept(engine().time().unscaledTime())) return;
    if (auto* ads = shell::GoogleMobileAdsScript::instance.get()) ads->ShowInterstitial();
    if (PlayingManager* board = PlayingManager::instance.get()) board->ReplayGame(true);
}

}  // namespace block
