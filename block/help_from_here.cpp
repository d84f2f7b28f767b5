// Help from the player's own position: the map of the level's cluster, the label and the steps.
#include "block/help_from_here.h"

#include <string>
#include <vector>

#include "block/game_manager.h"
#include "block/hand_move.h"
#include "common/ui/stored_switch.h"
#include "engine/core/engine.h"

namespace block {

bool HelpFromHere::hintsOn() { return common::StoredSwitch::IsOn(engine(), kHintsKey); }
bool HelpFromHere::movesOn() { return common::StoredSwitch::IsOn(engine(), kMovesKey); }

std::optional<puzzles::block::Board> HelpFromHere::CurrentBoard() const {
    const PlayingManager* pm = board_.get();
    if (!pm || pm->blockObjsInGame.empty()) return std::nullopt;
    std::vector<puzzles::block::Piece> pieces;
    for (const auto& piece : pm->blockObjsInGame) {
        if (!piece) return std::nullopt;
        pieces.push_back({piece->horizontal, piece->blockRange, piece->GetIntPositionX(),
                          piece->GetIntPositionY()});
    }
    return puzzles::block::Board::Make(std::move(pieces));
}

void HelpFromHere::onStart() {
    board_ = gameObject().get<PlayingManager>();
    if (!board_) board_ = PlayingManager::instance;
    if (PlayingManager* pm = board_.get()) {
        eng::Ref<HelpFromHere> self(this);
        subscription_ = pm->onBoardChanged.subscribe([self](PlayingManager::Change c) {
            if (HelpFromHere* h = self.get()) h->OnBoardChanged(c);
        });
    }
    ShowLabel();
}

void HelpFromHere::onDestroy() {
    if (PlayingManager* pm = board_.get()) pm->onBoardChanged.unsubscribe(subscription_);
    answer_.Cancel();
}

void HelpFromHere::OnBoardChanged(PlayingManager::Change change) {
    using Change = PlayingManager::Change;
    if (change == Change::Placed) {
        // A new level: the old map's search stops here; a press still waiting is for the level
        // left, so it goes too.
        start_ = CurrentBoard();
        mapStarted_ = false;
        active_ = false;
        // The last level's map (finished or not) is kept for its buffers, never asked again.
        if (auto last = answer_.Take()) spare_ = std::move(last);
        if (hintsOn() || movesOn()) StartMap();
    } else if (change == Change::Replayed) {
        active_ = false;  // a replay ends a playback as it ends the stored hint's
    } else if (active_) {
        ShowNext();
    }
    ShowLabel();
}

void HelpFromHere::StartMap() {
    if (!start_) return;
    mapStarted_ = true;
    // A kept map starts over with the buffers of the last level.
    std::unique_ptr<puzzles::block::DistanceMap> map = std::move(spare_);
    if (map)
        map->Restart(*start_, mostPositions);
    else
        map = std::make_unique<puzzles::block::DistanceMap>(*start_, mostPositions);
    answer_.Start(std::move(map), engine());
}

void HelpFromHere::onUpdate() {
    // A switch turned on during a level starts the map then.
    if (!mapStarted_ && start_ && (hintsOn() || movesOn())) StartMap();
    if (const auto due = answer_.Frame(engine().log(), thinkingMark.get())) Answer(*due);
    // Only the switch, the map's end and a win change the label between landings: the board
    // is read on whole cells only, never mid-drag.
    const bool won = board_ && board_->isWinGame;
    const bool finished = answer_.done();
    if (movesOn() != labelOn_ || won != labelWon_ || finished != labelFinished_) ShowLabel();
}

bool HelpFromHere::CanHelp() const {
    const PlayingManager* pm = board_.get();
    if (!pm || pm->blockObjsInGame.empty() || pm->isWinGame) return false;
    // Without a map the stored hint answers: a level without usable steps takes no stars.
    const puzzles::block::DistanceMap* m = answer_.map();
    if (m && !m->ready()) {
        const GameManager* gm = GameManager::instance.get();
        return gm && gm->CurrentLevel && gm->CurrentLevel->HintsUsable();
    }
    return true;
}

void HelpFromHere::Begin() {
    PlayingManager* pm = board_.get();
    if (!pm || !CanHelp()) return;
    if (!mapStarted_) StartMap();
    Answer(answer_.Ask(thinkingMark.get()));
}

void HelpFromHere::Answer(common::HelpAnswer<puzzles::block::DistanceMap>::Answer answer) {
    using A = common::HelpAnswer<puzzles::block::DistanceMap>::Answer;
    if (answer == A::Now) {
        active_ = true;
        ShowNext();
    } else if (answer == A::None) {
        FallBack();
    }
}

void HelpFromHere::FallBack() {
    engine().log().info("[Help] no answer from here; the stored hint plays instead");
    active_ = false;
    if (PlayingManager* pm = board_.get()) pm->HintGame();
}

void HelpFromHere::ShowNext() {
    PlayingManager* pm = board_.get();
    const puzzles::block::DistanceMap* m = answer_.map();
    const auto now = CurrentBoard();
    const auto step = m && now ? m->NextStep(*now) : std::nullopt;
    if (!pm || !step) {
        End();
        return;
    }
    pm->ShowHintStep(step->piece, step->delta);
}

void HelpFromHere::End() {
    if (!active_) return;
    active_ = false;
    PlayingManager* pm = board_.get();
    if (!pm || pm->isWinGame) return;
    for (const auto& piece : pm->blockObjsInGame)
        if (piece) piece->VisibleFade(false);
    if (HandMove::instance) HandMove::instance->DeActiveHandMove();
    if (pm->shadowBlock) pm->shadowBlock->gameObject().setActive(false);
}

void HelpFromHere::ShowLabel() {
    eng::Text* label = movesToGoText.get();
    if (!label) return;
    const bool on = movesOn();
    labelOn_ = on;
    labelWon_ = board_ && board_->isWinGame;
    labelFinished_ = answer_.done();
    if (label->gameObject().activeSelf() != on) label->gameObject().setActive(on);
    if (!on) return;
    const puzzles::block::DistanceMap* m = answer_.map();
    const auto now = labelWon_ ? std::nullopt : CurrentBoard();
    // -1: not known (yet), or no way out.
    const int left = m && now ? m->MovesToGo(*now).value_or(-1) : -1;
    std::string text = "to go: -";
    if (labelWon_ || left == 0)
        text = "solved";
    else if (left > 0)
        text = "to go: " + std::to_string(left);
    if (label->text() != text) label->text(text);
}

}  // namespace block
