// The win and the exit glide, undo, replay, and the hint playback.
#include "block/game_manager.h"
#include "block/hand_move.h"
#include "block/playing_manager.h"
#include "block/star_balance.h"
#include "common/timer.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace block {

// Carries a round from the winning move to its end, and rewinds it for undo, replay and hints.
// CheckWinGame starts the key's glide and schedules WinGame, which EndPendingWin can run earlier;
// isWinGame, winPending_ and winRound_ together keep a stale timer from ending play. Undo and
// replay move the pieces first and emit onBoardChanged last. HintGame goes through ReplayGame,
// since its steps start from the opening layout, and then hands over to ShowHintStep.
bool PlayingManager::CheckWinGame(BlockObj& b) {
    if (!b.blockSpecial) return false;
    if (b.GetIntPositionX() < 2) return false;
    // Cells 4 and 5 of row 3 must each be empty or hold one of the key's own boxes. With the key's
    // box in 4 and nothing in 5 the win counts; another piece's box in 5 refuses it.
    for (size_t column : {4u, 5u}) {
        const eng::Ref<eng::GameObject>& slot = gridInGame[3].grids[column];
        if (!slot) continue;
        bool own = false;
        for (const auto& cell : b.boxs) own = own || cell == slot;
        if (!own) return false;
    }
    isWinGame = true;
    b.WinGame();
    if (arrowImage) arrowImage->setActive(false);
    // A replay during the glide clears isWinGame; the end of play is then skipped. Leaving the
    // level ends it earlier (EndPendingWin).
    winPending_ = true;
    // A win, a replay and a second win within the delay leave two timers running. The first holds
    // round 1 while winRound_ is 2, so it cannot cut the second glide short.
    const unsigned round = ++winRound_;
    common::Timer::Schedule(*this, kWinDelay, [this, round] {
        if (isWinGame && winPending_ && round == winRound_) WinGame();
    });
    selectedBlock = nullptr;
    return true;
}

void PlayingManager::EndPendingWin() {
    // A replay clears isWinGame but leaves winPending_ set, so both are tested.
    if (isWinGame && winPending_) WinGame(true);
}

void PlayingManager::WinGame(bool quiet) {
    // Cleared first, so the timer still due after an early end finds nothing pending and the stars
    // are not added twice.
    winPending_ = false;
    if (!quiet) Play(soundWinGame);
    for (const auto& piece : blockObjsInGame) {
        if (!piece) continue;
        piece->VisibleBoxs(false);
        piece->gameObject().setActive(false);
    }
    VisibleButton(false);
    if (GameManager::instance) GameManager::instance->WinGame(!quiet);
    eng::PreferenceStore& prefs = engine().prefs();
    StarBalance::Add(prefs, GameManager::kStarsPerWin);
    prefs.flush();
}

void PlayingManager::UndoGame() {
    if (!undoActions.empty()) {
        // Newest record first. Action only moves the piece, so the grid has to be rebuilt before
        // listeners hear of the change.
        undoActions.back().Action();
        undoActions.pop_back();
        UpdateAllGrid();
        if (GameManager::instance) GameManager::instance->UpdateMove();
        onBoardChanged.emit(Change::Undone);
    }
    if (undoActions.empty()) SetButton(2, false);
}

void PlayingManager::ReplayGame(bool move) {
    // The flag is inverted: ReplayGame(true) locks input and buttons until LockTime has passed,
    // while ReplayGame(false), used for hints, leaves input open.
    Reset(!move);
    ClearAllGrid();
    // PlaceLevel fills both lists together, so index k pairs a piece with its own start cell.
    for (size_t k = 0; k < blockObjsInGame.size() && k < listStartPosition.size(); ++k) {
        BlockObj* piece = blockObjsInGame[k].get();
        if (!piece) continue;
        piece->SetUp(listStartPosition[k], static_cast<int32_t>(k) + 1, false);
        piece->gameObject().setActive(true);
    }
    if (HandMove::instance) HandMove::instance->DeActiveHandMove();
    if (shadowBlock) shadowBlock->gameObject().setActive(false);
    if (GameManager::instance) GameManager::instance->PlayGame();
    if (move && onLockedStart) onLockedStart(LockTime());
    onBoardChanged.emit(Change::Replayed);
}

void PlayingManager::HintGame() {
    GameManager* gm = GameManager::instance.get();
    // Hints that are missing, empty or do not play from the layout start nothing.
    if (!gm || !gm->CurrentLevel || !gm->CurrentLevel->HintsUsable() || blockObjsInGame.empty())
        return;
    const std::vector<HintInfor>& hints = gm->CurrentLevel->hintContainer.hints;
    if (hints.empty() || hints[0].blockIndex < 0 ||
        static_cast<size_t>(hints[0].blockIndex) >= blockObjsInGame.size())
        return;
    ReplayGame(false);
    UpdateAllGrid();
    const HintInfor first = hints[0];
    SetButton(1, false);
    SetButton(2, false);
    // Set after the replay, because Reset clears isHint.
    isHint = true;
    ShowHintGame(first.blockIndex, 0);
}

void PlayingManager::ShowHintGame(int32_t position, int32_t numberHint) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->CurrentLevel || position < 0 ||
        static_cast<size_t>(position) >= blockObjsInGame.size() || !blockObjsInGame[position])
        return;
    const auto& hints = gm->CurrentLevel->hintContainer.hints;
    if (numberHint < 0 || static_cast<size_t>(numberHint) >= hints.size()) return;
    ShowHintStep(position, hints[static_cast<size_t>(numberHint)].numberMove);
}

void PlayingManager::ShowHintStep(int32_t position, int32_t move) {
    if (position < 0 || static_cast<size_t>(position) >= blockObjsInGame.size() ||
        !blockObjsInGame[static_cast<size_t>(position)])
        return;
    for (const auto& piece : blockObjsInGame)
        if (piece) piece->VisibleFade(true);
    BlockObj& target = *blockObjsInGame[static_cast<size_t>(position)];
    target.VisibleFade(false);
    // The old outline gets its normal look back and is hidden before the pool is searched, so
    // GetBlockObj can hand it out again.
    if (shadowBlock) {
        shadowBlock->VisibleImageObj(true);
        shadowBlock->VisibleHintObj(false);
        shadowBlock->gameObject().setActive(false);
    }
    // Never asks for the special kind, even when the target is the key: the key is a single shared
    // piece and would come back as its own outline.
    BlockObj& outline = GetBlockObj(target.horizontal, target.blockRange, false);
    shadowBlock = &outline;
    outline.gameObject().name("Block_Shadow_" + target.gameObject().name());
    outline.VisibleHintObj(true);
    outline.VisibleFade(false);
    outline.VisibleImageObj(false);
    outline.gameObject().setActive(true);
    outline.position(target.GetHintPosition(move));
    if (HandMove* hand = HandMove::instance.get()) {
        hand->DeActiveHandMove();
        hand->ActiveHandMove(target.position(), outline.position());
    }
}

void PlayingManager::FinishHintGame() {
    for (const auto& piece : blockObjsInGame)
        if (piece) piece->VisibleFade(false);
    isHint = false;
    // Undo stays off here while there is nothing to undo.
    VisibleButton(true);
    if (HandMove::instance) HandMove::instance->DeActiveHandMove();
    if (shadowBlock) shadowBlock->gameObject().setActive(false);
}

}  // namespace block
