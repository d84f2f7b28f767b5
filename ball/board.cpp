// The board's table, counters, buttons and level loading.
#include "ball/board.h"

#include <string>

#include "ball/format/puzzle_view.h"
#include "ball/prefs.h"
#include "ball/tile_art.h"
#include "ball/tile_hint.h"
#include "engine/core/engine.h"

namespace ball {

namespace {

// Shares of a cell width for the pictures the board sizes itself.
constexpr float kBallShare = 0.34f;

void setLabel(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.get()) t->text(text);
}

void setSize(eng::GameObject& g, float side) {
    if (eng::RectTransform* r = g.rect()) r->sizeDelta({side, side});
}

puzzles::ball::Side sideOf(eng::Vec3 step) {
    using puzzles::ball::Side;
    if (step.x == 0 && step.y > 0) return Side::Up;
    if (step.x == 0 && step.y < 0) return Side::Down;
    if (step.x < 0 && step.y == 0) return Side::Left;
    return Side::Right;
}

}  // namespace

Board::CellKey Board::Key(eng::Vec3 cell) {
    return {static_cast<std::int32_t>(cell.x), static_cast<std::int32_t>(cell.y)};
}

void Board::currentMove(int value) {
    currentMove_ = value;
    setLabel(currentMoveText, std::to_string(value));
}

void Board::targetMove(int value) {
    targetMove_ = value;
    setLabel(targetMoveText, value == 0 ? "-" : std::to_string(value));
}

void Board::bestMove(int value) {
    bestMove_ = value;
    setLabel(bestMoveText, value == -1 ? "-" : std::to_string(value));
}

eng::Vec3 Board::GetPathVector(Tile::Path path) {
    switch (path) {
        case Tile::Path::Up:
            return {0, 1, 0};
        case Tile::Path::Down:
            return {0, -1, 0};
        case Tile::Path::Left:
            return {-1, 0, 0};
        default:
            return {1, 0, 0};
    }
}

Tile* Board::GetTile(eng::Vec3 cell) const {
    const auto it = tiles.find(Key(cell));
    return it == tiles.end() ? nullptr : it->second.get();
}

bool Board::CanMove(const Tile& tile, eng::Vec3 step) const {
    const CellKey from = Key(tile.position);
    if (!model_.Inside(from.first, from.second)) return false;
    return model_.CanMove(model_.Index(from.first, from.second), sideOf(step));
}

void Board::ChangeTilePosition(Tile& tile, eng::Vec3 cell) {
    const CellKey from = Key(tile.position), to = Key(cell);
    tiles.erase(from);
    tile.position = cell;
    tiles[to] = &tile;
    if (model_.Inside(from.first, from.second) && model_.Inside(to.first, to.second)) {
        puzzles::ball::Tile moved = model_.at(from.first, from.second);
        model_.Set(from.first, from.second, {});
        model_.Set(to.first, to.second, std::move(moved));
    }
}

void Board::UpdateUndoRedoButton() {
    if (eng::Button* b = undoButton.get()) b->interactable(moveCursor >= 0);
    if (eng::Button* b = redoButton.get())
        b->interactable(moveCursor < static_cast<int>(moves.size()) - 1);
}

float Board::cellWidth() const {
    const eng::RectTransform* r = rt.get();
    return r && size > 0 ? r->sizeDelta().x / static_cast<float>(size) : 0;
}

void Board::LoadLevel(Level& lv) {
    level = &lv;
    size = lv.size;
    model_ = PositionOf(lv);
    if (!rt || !TileArt::instance) {
        engine().log().error("Ball board: no board rectangle or art catalogue in the scene");
        return;
    }
    placeTiles(lv);
    placeHintCells(lv);
    HideHint();
    const TileArt& art = *TileArt::instance;
    if (eng::GameObject* region = ballRegion.get(); region && art.ballTemplate && startTile) {
        eng::GameObject& b = art.ballTemplate(*region);
        b.localScale({1, 1, 1});
        setSize(b, cellWidth() * kBallShare);
        b.localPosition(startTile->localPosition());
        ball = b;
    }
    onPositionChanged.emit();
}

void Board::placeTiles(Level& lv) {
    const TileArt& art = *TileArt::instance;
    const float w = cellWidth();
    eng::Ref<Board> self(this);
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x) {
            const auto k = static_cast<size_t>(y * size + x);
            if (k >= lv.maps.size() || lv.maps[k].type == Tile::Type::None) continue;
            eng::GameObject& g = art.tileTemplate(rt->gameObject());
            g.localScale({1, 1, 1});
            Tile* tile = g.get<Tile>();
            if (!tile) continue;
            TileP& record = lv.maps[k];
            tile->p = &record;
            tile->position = {static_cast<float>(x), static_cast<float>(y), 0};
            tile->width = w;
            tile->onTileMoveComplete.subscribe([self](Tile& t, eng::Vec3 cell) {
                if (Board* b = self.get()) b->OnMoveTileComplete(t, cell);
            });
            g.localPosition(tile->localPosition());
            tiles[{x, y}] = tile;
            if (record.type == Tile::Type::Start) startTile = tile;
            if (record.type == Tile::Type::Goal) goalTile = tile;
            if (!record.hasStar) continue;
            if (numStarLoaded == 3) {  // a level shows three stars at most
                record.hasStar = false;
                continue;
            }
            if (!art.starTemplate) continue;
            eng::GameObject& star = art.starTemplate(g);
            star.localScale({1, 1, 1});
            setSize(star, w * kStarShare);
            tile->star = star;
            SetStarPosition(*tile, star);
            ++numStarLoaded;
        }
}

void Board::placeHintCells(const Level& lv) {
    eng::GameObject* region = hintRegion.get();
    const TileArt& art = *TileArt::instance;
    if (!region || !art.tileHintTemplate) return;
    std::vector<eng::Vec3> cells;
    for (const Vec3& c : lv.hintPath) cells.push_back({c.x, c.y, 0});
    for (size_t k = 0; k < cells.size(); ++k) {
        eng::GameObject& g = art.tileHintTemplate(*region);
        g.localScale({1, 1, 1});
        TileHint* hint = g.get<TileHint>();
        if (!hint) continue;
        hint->width = cellWidth();
        hint->position = cells[k];
        hint->paths = HintStepsAt(cells, k);
        g.localPosition(hint->localPosition());
        hint->UpdateUI();
    }
}

eng::Vec3 Board::StarOffset(const Tile& tile) {
    eng::Vec3 at{};
    if (tile.p && tile.p->paths.size() >= 2) {
        const eng::Vec3 v = GetPathVector(tile.p->paths[0]) + GetPathVector(tile.p->paths[1]);
        if (v != eng::Vec3{}) at = v * (kStarCornerShare * tile.width);  // toward the inner corner
    }
    return at;
}

void Board::SetStarPosition(const Tile& tile, eng::GameObject& star) const {
    star.localPosition(StarOffset(tile));
}

void Board::onStart() {
    if (!level) return;  // the play scene starts no board without a level
    eng::PreferenceStore& store = engine().prefs();
    currentMove(0);
    bestMove(Prefs::bestMove(store));
    targetMove(level->targetMove);
    setLabel(worldNameText, "Pack " + std::to_string(Prefs::currentWorld(store) + 1));
    setLabel(levelNameText, "Level " + std::to_string(Prefs::currentLevel(store) + 1));
    UpdateUndoRedoButton();
}

}  // namespace ball
