// The play scene's controller.
#include "ball/main_controller.h"

#include <string>

#include "ball/board.h"
#include "ball/daily_puzzle.h"
#include "ball/format/level.h"
#include "ball/format/puzzle_view.h"
#include "ball/kelvor_utils.h"
#include "ball/level_progress.h"
#include "ball/prefs.h"
#include "ball/win_dialog.h"
#include "common/timer.h"
#include "engine/core/engine.h"
#include "puzzles/ball/text.h"
#include "shell/currency_controller.h"
#include "shell/dialogs/dialog_controller.h"
#include "shell/sound.h"

namespace ball {

void MainController::onCreate() {
    BaseController::onCreate();
    instance = this;
}

void MainController::onStart() {
    BaseController::onStart();
    if (daily) {
        StartDaily();
        return;
    }
    eng::Engine& e = engine();
    eng::PreferenceStore& store = e.prefs();
    const int world = Prefs::currentWorld(store), levelIndex = Prefs::currentLevel(store);
    Level* level = kelvor::Utils::GetLevel(e, world, levelIndex);
    if (!level) {
        // No board from nothing: the player goes back where they came from.
        e.log().error("Ball play: World_" + std::to_string(world) + "/Level_" +
                      std::to_string(levelIndex) + " could not be loaded; back to " + returnScene);
        e.loadScene(returnScene);
        return;
    }
    if (Board* board = Board::instance.get()) {
        board->controller = eng::Ref<eng::Behaviour>(this);
        board->LoadLevel(*level);
    }
    Prefs::continuePlayMode(store, Prefs::currentMode(store));
    Prefs::continuePlayWorld(store, world);
    Prefs::continuePlayLevel(store, levelIndex);
    kelvor::Utils::SetMusic(e);
}

void MainController::StartDaily() {
    eng::Engine& e = engine();
    const auto date = OpenedDaily(e);
    Level* level = date ? DailyLevel(e, *date) : nullptr;
    if (!level) {
        e.log().error("Ball play: the daily could not be loaded; back to " + returnScene);
        e.loadScene(returnScene);
        return;
    }
    dailyDate = common::daily::NumberOf(*date);
    // The puzzle's text, so runs of the desktop and the browser builds can be held together.
    e.log().info("[Daily] ball " + common::daily::IsoText(*date) + " puzzle " +
                 puzzles::ball::ToText(PositionOf(*level)));
    if (Board* board = Board::instance.get()) {
        board->controller = eng::Ref<eng::Behaviour>(this);
        board->dailyDate = dailyDate;
        board->LoadLevel(*level);
    }
    kelvor::Utils::SetMusic(e);
}

void MainController::OnComplete() {
    isComplete = true;
    if (dailyDate != 0) {
        // A daily pays as a level does; the board kept its result.
        shell::CurrencyController::CreditBalanceUnflushed(engine(), WinDialog::kCoinReward);
        engine().prefs().flush();
        return;
    }
    eng::PreferenceStore& store = engine().prefs();
    const int world = Prefs::currentWorld(store), levelIndex = Prefs::currentLevel(store);
    const bool lastOfWorld = levelIndex == Const::NUMLEVEL - 1;
    if (levelIndex == Prefs::unlockedLevel(store)) {
        Prefs::unlockedLevel(store, Prefs::unlockedLevel(store) + 1);
        // After the last world there is no world to open.
        if (lastOfWorld && world + 1 < Const::NUMWORLD)
            Prefs::UnlockWorld(store, Prefs::currentMode(store), world + 1);
    }
    // After the last level of the last world the home screen offers that level again.
    const LevelPosition next = LevelProgress::After({world, levelIndex});
    Prefs::continuePlayMode(store, Prefs::currentMode(store));
    Prefs::continuePlayWorld(store, next.world);
    Prefs::continuePlayLevel(store, next.level);
    // Every solve pays, a replay too; the win dialog shows what is already stored.
    shell::CurrencyController::CreditBalanceUnflushed(engine(), WinDialog::kCoinReward);
    // The board stored the best moves and stars just before: the whole win in one flush.
    store.flush();
}

void MainController::OnBallToGoal() {
    eng::Ref<MainController> self(this);
    common::Timer::Schedule(*this, kWinDialogDelay, [self] {
        MainController* mc = self.get();
        if (!mc) return;
        if (auto* dialogs = shell::DialogController::instance.get())
            dialogs->ShowDialog(shell::DialogType::Win, shell::DialogShow::REPLACE_CURRENT);
        if (shell::Sound* s = shell::Sound::instance.get()) s->Play(shell::Sound::Others::Win, 1);
    });
}

}  // namespace ball
