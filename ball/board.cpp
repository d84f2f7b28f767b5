// The board's table, counters, buttons and level loading.
#include "ball/board.h"

#include <string>

#include "ball/cell_step.h"
#include "ball/prefs.h"
#include "ball/tile_art.h"
#include "ball/tile_hint.h"
#include "ball/tile_star.h"
#include "common/daily/daily_record.h"
#include "engine/core/engine.h"

namespace ball {

namespace {

// Shares of a cell width for the pictures the board sizes itself.
constexpr float kBallShare = 0.34f;

// A header text the scene did not wire is skipped, so the counters still change when their label
// is absent.
void setLabel(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.get()) t->text(text);
}

void setSize(eng::GameObject& g, float side) {
    if (eng::RectTransform* r = g.rect()) r->sizeDelta({side, side});
}

}  // namespace

void Board::currentMove(int value) {
    currentMove_ = value;
    setLabel(currentMoveText, std::to_string(value));
}

void Board::targetMove(int value) {
    targetMove_ = value;
    setLabel(targetMoveText, value == 0 ? "-" : std::to_string(value));
}

// The value for "no best yet" is -1 here, while the target's is 0. A 0 passed in would be printed
// as "0", which is why onStart turns a daily's missing result into -1.
void Board::bestMove(int value) {
    bestMove_ = value;
    setLabel(bestMoveText, value == -1 ? "-" : std::to_string(value));
}

eng::Vec3 Board::GetPathVector(Tile::Path path) { return StepVector(path); }

bool Board::CanMove(const Tile& tile, Tile::Path side) const { return grid_.CanSlide(tile, side); }

void Board::UpdateUndoRedoButton() {
    // moveCursor is the index of the last move still applied, with -1 when none is. With three
    // moves and the cursor at 1, both buttons work; at 2 there is nothing to redo, and at -1
    // nothing to undo.
    if (eng::Button* b = undoButton.get()) b->interactable(moveCursor >= 0);
    if (eng::Button* b = redoButton.get())
        b->interactable(moveCursor < static_cast<int>(moves.size()) - 1);
}

// A board 600 wide with 6 cells a side gives 100. Without a rectangle, or before a size is set,
// the result is 0 rather than a division by zero.
float Board::cellWidth() const {
    const eng::RectTransform* r = rt.get();
    return r && size > 0 ? r->sizeDelta().x / static_cast<float>(size) : 0;
}

// Keeps a pointer to lv and hands its records to the tiles, so the level must outlive them. The
// check at the top also covers makeTile, which uses rt and the art catalogue without testing them
// again.
void Board::LoadLevel(Level& lv) {
    level = &lv;
    if (!rt || !TileArt::instance) {
        engine().log().error("Ball board: no board rectangle or art catalogue in the scene");
        grid_.Reset(lv.size);
        return;
    }
    grid_.Place(
        lv, [this](eng::Vec3 cell, TileP& record) { return makeTile(cell, record); }, MakeStar);
    if (eng::GameObject* region = hintRegion.get())
        MakeHintCells(*region, cellWidth(), lv.hintPath);
    HideHint();
    const TileArt& art = *TileArt::instance;
    if (eng::GameObject* region = ballRegion.get(); region && art.ballTemplate && startTile) {
        eng::GameObject& b = art.ballTemplate(*region);
        b.localScale({1, 1, 1});
        setSize(b, cellWidth() * kBallShare);
        // The tile's local position can be used as it stands because ballRegion has the same
        // origin as rt.
        b.localPosition(startTile->localPosition());
        ball = b;
    }
    // Sent last, so listeners find the tiles, the hint cells and the ball already in place. The
    // early return above sends nothing.
    onPositionChanged.emit();
}

// A tile of the level's record (shared with the level cache), hosted by this board.
Tile* Board::makeTile(eng::Vec3 cell, TileP& record) {
    eng::GameObject& g = TileArt::instance->tileTemplate(rt->gameObject());
    g.localScale({1, 1, 1});
    Tile* tile = g.get<Tile>();
    if (!tile) return nullptr;
    tile->host = eng::Ref<eng::Behaviour>(this);
    tile->p = &record;
    tile->position = cell;
    tile->width = cellWidth();
    // The callback holds a tracked reference instead of a bare this, so a move that lands after
    // the board has gone is ignored.
    eng::Ref<Board> self(this);
    tile->onTileMoveComplete.subscribe([self](Tile& t, eng::Vec3 to) {
        if (Board* b = self.get()) b->OnMoveTileComplete(t, to);
    });
    g.localPosition(tile->localPosition());
    return tile;
}

void Board::SetStarPosition(const Tile& tile, eng::GameObject& star) const {
    star.localPosition(StarOffset(tile));
}

void Board::onStart() {
    if (!level) return;  // the play scene starts no board without a level
    eng::PreferenceStore& store = engine().prefs();
    currentMove(0);
    targetMove(level->targetMove);
    if (const auto date = common::daily::DateOfNumber(dailyDate)) {
        const int best = common::daily::DailyRecord(store, "ball").Moves(*date);
        bestMove(best > 0 ? best : -1);
        setLabel(worldNameText, "Daily " + common::daily::WeekdayShort(*date));
        setLabel(levelNameText, common::daily::MonthDay(*date));
        UpdateUndoRedoButton();
        return;
    }
    // Stored world and level numbers count from 0 and the header from 1: world 0, level 4 reads
    // "Pack 1", "Level 5".
    bestMove(Prefs::bestMove(store));
    setLabel(worldNameText, "Pack " + std::to_string(Prefs::currentWorld(store) + 1));
    setLabel(levelNameText, "Level " + std::to_string(Prefs::currentLevel(store) + 1));
    UpdateUndoRedoButton();
}

}  // namespace ball
