// The board: pooled pieces, the occupancy grid, placing a level, resetting and hiding.
#include "block/playing_manager.h"

#include "block/game_manager.h"
#include "block/hand_move.h"
#include "common/timer.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace block {

BlockInfor::Kind PlayingManager::GetBlockType(bool isPortrait, int32_t width, bool special) {
    return BlockInfor::KindOf(isPortrait, width, special);
}

BlockObj& PlayingManager::GetBlockObj(bool isPortrait, int32_t width, bool special) {
    using Kind = BlockInfor::Kind;
    const Kind kind = GetBlockType(isPortrait, width, special);
    auto make = [&]() -> BlockObj& {
        eng::GameObject& piece = blockTemplates.at(static_cast<size_t>(kind))(*blockContainer);
        return *piece.get<BlockObj>();
    };
    if (kind == Kind::Key) {
        if (!blockSpecial) blockSpecial = &make();
        return *blockSpecial;
    }
    std::vector<eng::Ref<BlockObj>>* pools[] = {&blockObjsWidth2, &blockObjsWidth3,
                                                &blockObjsHeight2, &blockObjsHeight3};
    auto& pool = *pools[static_cast<size_t>(kind)];
    for (const auto& piece : pool) {
        // A hidden piece is free. activeSelf, not the hierarchy: the pieces are also hidden
        // with the whole play area, and those are not free.
        if (piece && !piece->gameObject().activeSelf()) {
            if (kind == Kind::Height3) engine().log().info("blockObjsHeight3[i] : False");
            return *piece;
        }
    }
    BlockObj& created = make();
    pool.emplace_back(created);
    return created;
}

void PlayingManager::ClearAllGrid() {
    for (auto& row : gridInGame)
        for (auto& slot : row.grids) slot.reset();
}

void PlayingManager::UpdateAllGrid() {
    ClearAllGrid();
    for (const auto& piece : blockObjsInGame)
        if (piece) piece->UpdateBoxGrid();
}

float PlayingManager::LockTime() const {
    const GameManager* gm = GameManager::instance.get();
    const size_t n = gm && gm->CurrentLevel ? gm->CurrentLevel->levelData.blockInfors.size() : 0;
    return static_cast<float>(n) / 1.7f * 0.45f;
}

void PlayingManager::PlayGame(float waitTime) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->CurrentLevel || !gm->CurrentLevel->CanStart()) {
        engine().log().warning(
            "Level cannot be started: " +
            (gm && gm->CurrentLevel ? gm->CurrentLevel->Where() : std::string("no level chosen")));
        return;
    }
    isPause = false;
    // The pieces of the last level are normally hidden already (win, leaving the screen); a
    // start over a shown board hides them so the pool can hand them out again.
    for (const auto& piece : blockObjsInGame)
        if (piece) {
            piece->DeActiveMoveEffect();
            piece->gameObject().setActive(false);
        }
    blockObjsInGame.clear();
    listStartPosition.clear();
    common::Timer::Schedule(*this, waitTime, [this] { PlaceLevel(); });
}

void PlayingManager::PlaceLevel() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->CurrentLevel || !gm->CurrentLevel->CanStart()) return;
    Reset(false);
    ClearAllGrid();
    auto& infors = gm->CurrentLevel->levelData.blockInfors;
    for (size_t k = 0; k + 1 < infors.size(); ++k) {
        BlockInfor& e = infors[k];
        if (k == 0) e.blockMain = true;
        BlockObj& piece = GetBlockObj(e.IsPortrait(), e.GetMax(), e.blockMain);
        piece.gameObject().setActive(true);
        e.LowerToBoard();
        piece.gameObject().name("Block_" + std::to_string(k));
        const eng::Vec3 at{static_cast<float>(e.x), static_cast<float>(e.y), 0};
        piece.SetUp(at, static_cast<int32_t>(k) + 1, false);
        blockObjsInGame.emplace_back(piece);
        listStartPosition.push_back(at);
    }
    if (onLockedStart) onLockedStart(LockTime());
    onBoardChanged.emit(Change::Placed);
}

void PlayingManager::SetButton(size_t index, bool interactable) {
    if (index < buttonsInGame.size() && buttonsInGame[index])
        buttonsInGame[index]->interactable(interactable);
}

void PlayingManager::VisibleButton(bool visible) {
    // Undo comes back only with something to undo, or it would look usable at a level's start.
    for (size_t i = 0; i < buttonsInGame.size(); ++i)
        SetButton(i, visible && (i != 2 || !undoActions.empty()));
}

void PlayingManager::Reset(bool move) {
    isWinGame = false;
    if (arrowImage) arrowImage->setActive(true);
    isMoveBeginGame = move;
    if (!move) VisibleButton(false);
    undoActions.clear();
    SetButton(2, false);
    countHint = 0;
    isHint = false;
    // A throw still under way would carry its piece off the fresh layout.
    if (selectedBlock) engine().tweens().killAll(*selectedBlock);
    selectedBlock = nullptr;
    blockDrag = false;
    autoMoveBlock = false;
    triggerAutoMoveBlock = false;
    if (shadowBlock) {
        shadowBlock->gameObject().setActive(false);
        shadowBlock = nullptr;
    }
    // Not cancelled by a later reset: each one, when due, lets input in and turns buttons on.
    common::Timer::Schedule(*this, LockTime(), [this] {
        isMoveBeginGame = true;
        VisibleButton(true);
    });
}

void PlayingManager::HideAllBlock() {
    for (const auto& piece : blockObjsInGame) {
        if (!piece) continue;
        piece->DeActiveMoveEffect();
        piece->VisibleBoxs(false);
        piece->gameObject().setActive(false);
    }
    if (shadowBlock) {
        shadowBlock->gameObject().setActive(false);
        shadowBlock = nullptr;
    }
    if (HandMove::instance) HandMove::instance->DeActiveHandMove();
}

}  // namespace block
