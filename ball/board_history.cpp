// The board's move history: landed moves, undo and redo.
#include "ball/board.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "shell/sound.h"

namespace ball {

namespace {

// Records landed slides in moves and steps through them, with moveCursor at the last applied one
// and -1 when none is. Undo and redo animate the tile but update the board at once, adjust the
// move count, and notify listeners last, so they see the finished state.
void playSlide() {
    if (shell::Sound* s = shell::Sound::instance.get()) s->Play(shell::Sound::Others::Slide, 1);
}

}  // namespace

bool Board::levelComplete() const {
    const PlayHost* host = Controller();
    return host && host->LevelSolved();
}

void Board::OnMoveTileComplete(Tile& tile, eng::Vec3 newPosition) {
    // With three moves and two undone, moveCursor is 0: one entry is kept, the new one follows and
    // the cursor becomes 1.
    moves.resize(static_cast<size_t>(moveCursor + 1));  // the redo tail goes
    // Must come before ChangeTilePosition, while tile.position is still the cell the slide started
    // from.
    moves.push_back({&tile, tile.position, newPosition});
    moveCursor = static_cast<int>(moves.size()) - 1;
    UpdateUndoRedoButton();
    ChangeTilePosition(tile, newPosition);
    currentMove(currentMove() + 1);
    // CheckComplete appends to pathTiles, so tiles of an earlier trace would otherwise stay in the
    // ball's route.
    pathTiles.clear();
    if (CheckComplete()) onSolved();
    onPositionChanged.emit();
}

void Board::UndoMove() {
    if (levelComplete() || moveCursor < 0) return;
    const AMove m = moves[static_cast<size_t>(moveCursor)];
    Tile* tile = m.tile.get();
    if (!tile) return;
    engine().tweens().moveTo(tile->gameObject(), tile->GetLocalPosition(m.fromPosition),
                             kHistorySlide);
    // The table changes now, so a drag during the animation sees the cell taken again.
    ChangeTilePosition(*tile, m.fromPosition);
    currentMove(currentMove() - 1);
    --moveCursor;
    UpdateUndoRedoButton();
    playSlide();
    onPositionChanged.emit();
}

void Board::RedoMove() {
    if (levelComplete() || moveCursor + 1 >= static_cast<int>(moves.size())) return;
    ++moveCursor;
    const AMove m = moves[static_cast<size_t>(moveCursor)];
    Tile* tile = m.tile.get();
    if (!tile) return;
    engine().tweens().moveTo(tile->gameObject(), tile->GetLocalPosition(m.toPosition),
                             kHistorySlide);
    ChangeTilePosition(*tile, m.toPosition);
    currentMove(currentMove() + 1);
    UpdateUndoRedoButton();
    playSlide();
    onPositionChanged.emit();
}

}  // namespace ball
