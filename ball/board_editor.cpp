// The editor board's grid, selection, keys, palette choices and stars.
#include "ball/board_editor.h"

#include <algorithm>

#include "ball/cell_step.h"
#include "ball/level_editor_controller.h"
#include "ball/tile_star.h"
#include "common/toast.h"
#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "shell/dialogs/dialog_controller.h"

namespace ball {

namespace {

void setEditorLabel(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.get()) t->text(text);
}

void setSide(eng::GameObject& g, float side) {
    if (eng::RectTransform* r = g.rect()) r->sizeDelta({side, side});
}

// Cells are counted from the lower-left corner, and half a cell is added to reach the middle: cell
// (2, 0) at width 100 gives (250, 50).
eng::Vec3 centreOf(eng::Vec3 cell, float w) {
    return {(cell.x + 0.5f) * w, (cell.y + 0.5f) * w, 0};
}

void setActive(const eng::Ref<eng::GameObject>& g, bool on) {
    if (eng::GameObject* o = g.get()) o->setActive(on);
}

}  // namespace

void BoardEditor::Say(const std::string& message, bool warning) {
    if (warning)
        engine().log().warning(message);
    else
        engine().log().info(message);
    if (common::Toast* t = common::Toast::instance.get()) t->ShowMessage(message, 1.5f);
}

// Reports the problem itself, so a caller only has to return when this is false.
bool BoardEditor::Ready() {
    if (addLevel || loadLevel) return true;
    Say("You need to add or load level first");
    return false;
}

// ---- Reset, grid, add and load ------------------------------------------------------------

void BoardEditor::Reset() {
    // The marker is removed by itself because BaseGrid creates it under the board rectangle,
    // outside the three regions emptied below.
    if (eng::GameObject* marker = selectedTile.get()) marker->destroy();
    selectedTile.reset();
    for (const auto& region : {backsRegion, tilesRegion, hintRegion})
        if (eng::GameObject* r = region.get())
            for (auto& child : r->children()) child->destroy();
    // Tiles on their way out must not read records that are gone.
    for (auto& [key, tile] : tiles)
        if (Tile* t = tile.get()) t->p = nullptr;
    // The loop above still needs the table, so it is reset only now, and records_ is cleared later
    // still because that frees the records the tiles pointed to. The size here is the old one;
    // AddLevel and LoadLevel reset the grid again with the new level's size.
    grid_.Reset(size);
    hints.clear();
    records_.clear();
    pathTiles.clear();
    // A new layout is not scrambled until its hint is generated again.
    hintGenerated = false;
    setEditorLabel(addTileText, "add tile");
    setEditorLabel(addStarText, "add star");
    SetTargetInput(0);
}

// Reads size and level.mode, so both must be set before the call. It also sets tileWidth, which
// tiles, the marker and pointer hits depend on: a side of 500 with 5 cells gives 100.
void BoardEditor::BaseGrid() {
    eng::RectTransform* r = rt.get();
    tileWidth = r && size > 0 ? r->sizeDelta().x / static_cast<float>(size) : 0;
    if (eng::GameObject* backs = backsRegion.get(); backs && backTileTemplate)
        for (std::int32_t y = 0; y < size; ++y)
            for (std::int32_t x = 0; x < size; ++x) {
                eng::GameObject& g = backTileTemplate(*backs);
                setSide(g, tileWidth);
                g.localPosition(
                    centreOf({static_cast<float>(x), static_cast<float>(y), 0}, tileWidth));
            }
    if (r && selectedTileTemplate) {
        eng::GameObject& marker = selectedTileTemplate(r->gameObject());
        setSide(marker, tileWidth);
        selectedTile = marker;
    }
    // Comes after the marker is made and tileWidth is known, so the new marker lands on the
    // lower-left cell.
    SelectCell({0, 0, 0});
    // Only one of the two controls is shown: a Star level offers the star button, any other mode
    // the move target.
    const bool star = level.mode == Level::LevelMode::Star;
    setActive(buttonAddStar, star);
    setActive(targetMoveInput, !star);
}

void BoardEditor::AddLevel() {
    Reset();
    const LevelEditorController* panel = LevelEditorController::instance.get();
    level = Level{};
    // With no control panel in the scene, the new level keeps the default mode and size of Level.
    if (panel) {
        level.mode = panel->levelmode;
        level.size = panel->boardSize;
    }
    grid_.Reset(level.size);
    BaseGrid();
    addLevel = true;
    UpdateOptimal();
}

void BoardEditor::LoadLevel(const Level& lv) {
    // From here on only the editor's own copy is read, so lv need not outlive the call.
    level = lv;
    Reset();
    grid_.Reset(level.size);
    // Must follow Reset, which puts 0 into the target input.
    SetTargetInput(level.targetMove);
    BaseGrid();
    // Each tile gets its own copy of the record, which the author then edits.
    grid_.Place(
        level,
        [this](eng::Vec3 cell, TileP& record) {
            return &MakeTile(cell, std::make_unique<TileP>(record));
        },
        MakeStar);
    BuildHintCells(level.hintPath);
    ShowHint();
    loadLevel = true;
    // BaseGrid selected cell (0, 0) while the grid was still empty, so the labels are worked out
    // again now that a tile may stand there.
    RefreshLabels();
    UpdateOptimal();
}

// Expects the art catalogue and tilesRegion to exist, the template to carry a Tile, and record to
// be non-null; none of this is checked here.
Tile& BoardEditor::MakeTile(eng::Vec3 cell, std::unique_ptr<TileP> record) {
    const TileArt& art = *TileArt::instance;
    const TileArt::Template& make = tileTemplate ? tileTemplate : art.tileTemplate;
    eng::GameObject& g = make(*tilesRegion);
    g.localScale({1, 1, 1});
    Tile* tile = g.get<Tile>();
    tile->host = eng::Ref<eng::Behaviour>(this);
    tile->p = record.get();
    tile->width = tileWidth;
    tile->position = cell;
    eng::Ref<BoardEditor> self(this);
    tile->onTileMoveComplete.subscribe([self](Tile& t, eng::Vec3 to) {
        if (BoardEditor* b = self.get()) b->OnMoveTileComplete(t, to);
    });
    g.localPosition(tile->localPosition());
    // Moving the unique_ptr does not move the record itself, so the tile's p stays valid. The map
    // owns the record until DestroyTile, Reset or a new shape replaces it.
    records_[tile] = std::move(record);
    grid_.Put(*tile);
    return *tile;
}

void BoardEditor::DestroyTile(Tile& tile) {
    // The order matters: the tile leaves the grid while its record is still alive, then p is
    // cleared, and only then does the erase free the record.
    grid_.Remove(tile);
    tile.p = nullptr;
    records_.erase(&tile);
    tile.gameObject().destroy();
}

// ---- Selection and keys -------------------------------------------------------------------

void BoardEditor::onPointerDown(eng::PointerEventData& e) {
    const eng::RectTransform* r = rt.get();
    if (!r || tileWidth <= 0) return;
    const auto* canvas = gameObject().getInParent<eng::Canvas>();
    const float factor = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const eng::Rect area = r->canvasRect();
    if (area.w <= 0 || area.h <= 0) return;
    // Pointer in canvas units, then in board units from the board's lower-left corner.
    const eng::Vec2 p{e.position.x / factor, e.position.y / factor};
    // Scales from the rectangle's size on the canvas to its own units. With area.x 100, area.w 300
    // and a board 600 wide, a pointer at 250 gives x = 300, which is column 3 at a tile width of
    // 100.
    const float x = (p.x - area.x) * r->sizeDelta().x / area.w;
    const float y = (p.y - area.y) * r->sizeDelta().y / area.h;
    const auto cx = static_cast<std::int32_t>(x / tileWidth);
    const auto cy = static_cast<std::int32_t>(y / tileWidth);
    // The signs of x and y are tested because the casts round towards zero: x = -30 at width 100
    // gives cx = 0, which would otherwise select column 0. On the far edge, x = 600 with 6 cells
    // gives cx = 6 and is refused.
    if (x < 0 || y < 0 || cx >= size || cy >= size) return;
    SelectCell({static_cast<float>(cx), static_cast<float>(cy), 0});
}

// The cell stored here is the one the palette and the star button act on, whether or not a marker
// exists to show it.
void BoardEditor::SelectCell(eng::Vec3 cell) {
    selectedPosition = cell;
    if (eng::GameObject* marker = selectedTile.get())
        marker->localPosition(centreOf(cell, tileWidth));
    RefreshLabels();
}

void BoardEditor::RefreshLabels() {
    const Tile* t = GetTile(selectedPosition);
    setEditorLabel(addTileText, t ? "edit tile" : "add tile");
    setEditorLabel(addStarText, t && t->p && t->p->hasStar ? "del star" : "add star");
}

void BoardEditor::onUpdate() {
    const eng::Input& in = engine().input();
    // Typing in a text field is not a command.
    if (LevelEditorController* panel = LevelEditorController::instance.get())
        for (const auto& f :
             {panel->worldInput, panel->levelInput, panel->boardsizeInput, panel->targetMoveInput})
            if (f && f->isFocused()) return;
    // Nor is a key pressed while a dialog (the replace question) waits for an answer.
    if (shell::DialogController* d = shell::DialogController::instance.get();
        d && d->IsDialogShowing())
        return;
    // At most one of these commands runs in a frame, in this order of preference. The numbers are
    // palette child indices, handled like a choice in the palette, so reordering the palette
    // changes what these keys place.
    if (in.keyPressed(eng::Key::Space))
        OnTileSelected(18);
    else if (in.keyPressed(eng::Key::D))
        OnTileSelected(0);
    else if (in.keyPressed(eng::Key::H))
        AddHint();
    else if (in.keyPressed(eng::Key::R))
        RemoveHint();
    if (in.secondaryPressed() && (addLevel || loadLevel)) startRoutine(OpenPaletteSoon());
}

eng::Routine BoardEditor::OpenPaletteSoon() {
    co_await eng::WaitSeconds{kPaletteDelay};
    OpenListTileScreen();
}

void BoardEditor::OpenListTileScreen() { setActive(listTilesScreen, true); }
void BoardEditor::CloseListTileScreen() { setActive(listTilesScreen, false); }
void BoardEditor::OpenListHintScreen() { setActive(listHintsScreen, true); }
void BoardEditor::CloseListHintScreen() { setActive(listHintsScreen, false); }

// ---- Palette and stars --------------------------------------------------------------------

void BoardEditor::OnTileSelected(int i) {
    // The palette closes whatever the outcome, even when the choice is refused below.
    CloseListTileScreen();
    if (!addLevel && !loadLevel) return;  // no grid to place on yet
    eng::GameObject* grid = gridTiles.get();
    const TileArt* art = TileArt::instance.get();
    // The index may come from a key and not from a visible entry, so one beyond the palette's
    // children is ignored.
    if (!grid || !art || i < 0 || static_cast<size_t>(i) >= grid->childCount()) return;
    eng::GameObject* shown = grid->child(static_cast<size_t>(i)).find("Picture");
    const eng::Image* entry = shown ? shown->get<eng::Image>() : nullptr;
    const std::string picture = entry ? entry->art() : "";
    Tile* here = GetTile(selectedPosition);
    // 1. No picture: clear the cell.
    if (picture.empty()) {
        if (here) {
            DestroyTile(*here);
            setEditorLabel(addTileText, "add tile");
            setEditorLabel(addStarText, "add star");
            UpdateOptimal();
        }
        return;
    }
    // 2. The shape the picture stands for.
    const auto k = std::find(art->tileSprites.begin(), art->tileSprites.end(), picture) -
                   art->tileSprites.begin();
    // Pictures and shapes are matched by index: picture 4 stands for tilePs[4]. A picture not in
    // the list gives k equal to the length of tileSprites, which this test drops as long as the
    // two lists are equally long.
    if (static_cast<size_t>(k) >= art->tilePs.size()) return;
    // A copy, so that setting a star on the tile later does not alter the catalogue's shape.
    auto record = std::make_unique<TileP>(art->tilePs[static_cast<size_t>(k)]);
    // 3. One start and one goal.
    if (record->type == Tile::Type::Start && startTile && startTile.get() != here) {
        Say("Start tile already exists");
        return;
    }
    if (record->type == Tile::Type::Goal && goalTile && goalTile.get() != here) {
        Say("Goal tile already exists");
        return;
    }
    Tile* tile = here;
    if (!here) {
        // 4. A new tile.
        tile = &MakeTile(selectedPosition, std::move(record));
    } else {
        // 5. A new shape for the tile; its star stays.
        record->hasStar = here->p && here->p->hasStar;
        // A start or goal tile may be turning into something else. Left set, the old reference
        // would block placing a new one elsewhere; if the type is unchanged, step 6 sets it again.
        if (startTile == here) startTile.reset();
        if (goalTile == here) goalTile.reset();
        // p is switched to the new record first, because the assignment on the next line frees the
        // old one.
        here->p = record.get();
        records_[here] = std::move(record);
        grid_.Put(*here);
        here->UpdateUI();
        if (eng::GameObject* star = here->star.get()) SetStarPosition(*here, *star);
    }
    // 6.
    if (tile->p->type == Tile::Type::Start) startTile = tile;
    // The type is read through tile->p because record has been moved from in both branches.
    if (tile->p->type == Tile::Type::Goal) goalTile = tile;
    setEditorLabel(addTileText, "edit tile");
    UpdateOptimal();
}

void BoardEditor::AddStar() {
    if (!Ready()) return;
    HideHint();
    Tile* tile = GetTile(selectedPosition);
    if (tile && tile->p) {
        if (tile->p->hasStar) {
            // The flag, the star object and the count change together, here and when a star is
            // added, so that the limit of three stays true to the board.
            tile->p->hasStar = false;
            if (eng::GameObject* star = tile->star.get()) star->destroy();
            tile->star.reset();
            --numStarLoaded;
        } else if (!tile->p->paths.empty()) {
            // Reached only for a tile that has paths; one without them gets no star and no
            // message. With three stars placed, a fourth is refused until one is deleted.
            if (numStarLoaded >= kMaxStars) {
                Say("The maximum number of star is 3");
            } else {
                tile->p->hasStar = true;
                MakeStar(*tile);
                ++numStarLoaded;
            }
        }
    }
    RefreshLabels();
}

// ---- The play board's operations ----------------------------------------------------------

eng::Vec3 BoardEditor::GetPathVector(Tile::Path path) { return StepVector(path); }

void BoardEditor::SetStarPosition(const Tile& tile, eng::GameObject& star) const {
    star.localPosition(StarOffset(tile));
}

bool BoardEditor::CanMove(const Tile& tile, Tile::Path side) const {
    return grid_.CanSlide(tile, side);
}

}  // namespace ball
