// The dailies' panel: labels from the store, play and share.
#include "common/daily/daily_panel.h"

#include "common/daily/stats_panel.h"
#include "common/timer.h"
#include "common/toast.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"

namespace common::daily {

namespace {

// Drives a panel that lists today and the days before it, with labels read from the stored records
// and buttons that hand a chosen date to the scene's callback. Refresh, PlayRow and Share each ask
// for today's date and work out the rest from it. Sharing has two stages: CopyToClipboard reports
// a refusal known at once, while an accepted copy starts a countdown that onUpdate runs until a
// refusal arrives or the time is up.
void Say(const std::string& message) {
    if (Toast* toast = Toast::instance.get()) toast->ShowMessage(message, 2.5f);
}

// Zero stars is the store's mark for an unsolved date, so the moves are left out then; 1 star and
// 14 moves give "1 star, 14 moves".
std::string ResultText(int stars, int moves) {
    if (stars == 0) return "Not solved yet";
    return std::to_string(stars) + (stars == 1 ? " star, " : " stars, ") + std::to_string(moves) +
           " moves";
}

}  // namespace

bool CopyToClipboard(eng::Engine& engine, const std::string& text) {
    engine.log().info("[Daily] share: " + text);
    if (engine.backend().copyText(text)) return true;
    engine.log().info("[Daily] the clipboard refused the text");
    Say("The clipboard refused the text");
    return false;
}

bool PanelShowing(eng::Engine& engine) {
    const eng::Scene* scene = engine.activeScene();
    return scene &&
           (scene->findObjectOfType<DailyPanel>() || scene->findObjectOfType<StatsPanel>());
}

// Without the timer, a behaviour updated later in the same frame would find PanelShowing false and
// could take the same key press as its own.
void CloseOnBackKey(eng::Behaviour& panel, std::function<void()> close) {
    if (!panel.engine().input().keyPressed(eng::Key::Escape)) return;
    Timer::Schedule(panel, 0, std::move(close));
}

void DailyPanel::Open() {
    Refresh();
    gameObject().setActive(true);
}

void DailyPanel::Close() { gameObject().setActive(false); }

bool DailyPanel::IsOpen() const { return gameObject().activeSelf(); }

void DailyPanel::Refresh() {
    const Date today = Today(engine());
    const DailyRecord record(engine().prefs(), game);
    for (int i = 0; i < kDaysOffered; ++i) {
        const Date date = AddDays(today, -i);
        const Row& row = rows[static_cast<size_t>(i)];
        const int stars = record.Stars(date);
        if (eng::Text* t = row.date.get())
            t->text((i == 0 ? "Today" : WeekdayShort(date)) + "  " + IsoText(date));
        if (eng::Text* t = row.result.get()) t->text(ResultText(stars, record.Moves(date)));
        if (eng::Text* t = row.playLabel.get()) t->text(stars == 0 ? "Play" : "Again");
    }
    if (eng::Text* t = streakText.get()) {
        t->text("Streak " + std::to_string(record.CurrentStreak(today)) + "   Best " +
                std::to_string(record.BestStreak()));
    }
}

// The row counts days back from today: on 2026-03-01 row 2 plays 2026-02-27.
void DailyPanel::PlayRow(int row) {
    if (row < 0 || row >= kDaysOffered || !play) return;
    const Date date = AddDays(Today(engine()), -row);
    engine().log().info("[Daily] " + game + " " + IsoText(date));
    play(date);
}

void DailyPanel::Share() {
    const Date today = Today(engine());
    const DailyRecord record(engine().prefs(), game);
    if (record.Stars(today) == 0) {
        Say("Solve today's daily first");
        return;
    }
    const std::string text =
        ShareText(game, today, record.Moves(today), optimal ? optimal(today) : 0,
                  record.Stars(today), record.CurrentStreak(today));
    // Success is not announced here, because a refusal can still come in while the countdown runs.
    if (CopyToClipboard(engine(), text)) copyWatch_ = kCopyWatch;
}

void DailyPanel::onUpdate() {
    CloseOnBackKey(*this, [this] { Close(); });
    if (copyWatch_ <= 0) return;
    // A page's clipboard answers a moment later: the toast waits for a refusal first.
    if (engine().backend().takeCopyRefused()) {
        // Ends the countdown, so that the success toast cannot follow the refusal.
        copyWatch_ = 0;
        engine().log().info("[Daily] the clipboard refused the text");
        Say("The clipboard refused the text");
        return;
    }
    copyWatch_ -= engine().time().unscaledDeltaTime();
    if (copyWatch_ <= 0) Say("Copied to the clipboard");
}

}  // namespace common::daily
