// The paid hint: the solution track revealed cell by cell, hidden by the button or a drag.
#include "ball/board.h"
#include "common/daily/daily_record.h"
#include "engine/core/engine.h"
#include "shell/currency_controller.h"
#include "shell/sound.h"

namespace ball {

void Board::ShowHint() {
    if (hintBeginShowing || levelComplete()) return;
    if (shell::Sound* s = shell::Sound::instance.get()) s->PlayButton();
    if (hintShowing) {
        HideHint();
        return;
    }
    // Paid once per visit of the play scene.
    if (!usedHint && !shell::CurrencyController::DebitBalance(engine(), kHintPrice)) {
        onHintRefused.emit();
        return;
    }
    if (!usedHint) common::daily::DailyRecord(engine().prefs(), "ball").CountHint();
    usedHint = true;
    startRoutine(revealHint());
}

eng::Routine Board::revealHint() {
    hintBeginShowing = true;
    std::vector<eng::Ref<eng::GameObject>> cells;
    if (eng::GameObject* region = hintRegion.get())
        for (auto& child : region->children()) cells.emplace_back(*child);
    for (auto& cell : cells) {
        if (eng::GameObject* g = cell.get()) g->setActive(true);
        co_await eng::WaitSeconds{kRevealStep};
    }
    hintBeginShowing = false;
    hintShowing = true;
}

void Board::HideHint() {
    if (eng::GameObject* region = hintRegion.get())
        for (auto& child : region->children()) child->setActive(false);
    hintShowing = false;
}

}  // namespace ball
