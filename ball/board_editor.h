// The level editor's board: an empty grid where the author places tiles from the palette,
// toggles stars, generates or hand-places the hint cells, slides tiles to scramble the solved
// layout (each slide after the hint adds one to the target) and saves the level. One per editor
// scene. Its checks are log lines, also shown on screen as a toast.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ball/edited_board.h"
#include "ball/format/level.h"
#include "ball/tile.h"
#include "ball/tile_art.h"
#include "ball/tile_grid.h"
#include "ball/tile_hint.h"
#include "ball/tile_host.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/ball/position.h"

namespace ball {

class BoardEditor : public eng::Behaviour,
                    public TileHost,
                    public EditedBoard,
                    public eng::PointerDownHandler {
    // First, so that the table's fields below can stand for its parts.
    TileGrid grid_;

public:
    using CellKey = TileGrid::CellKey;

    static constexpr int kMaxStars = TileGrid::kMaxStars;
    static constexpr float kPaletteDelay = 0.1f;
    // Solver searches past this many positions give up, so a frame never stalls for long.
    static constexpr size_t kOptimalNodeLimit = 2'000'000;

    std::map<CellKey, eng::Ref<Tile>>& tiles = grid_.tiles;
    std::map<CellKey, eng::Ref<TileHint>> hints;
    std::int32_t& size = grid_.size;
    float tileWidth = 0;
    // Scene data. The three regions share the board rectangle's lower-left origin.
    eng::Ref<eng::GameObject> backsRegion, tilesRegion, hintRegion;
    TileArt::Template backTileTemplate;
    TileArt::Template selectedTileTemplate;
    TileArt::Template tileTemplate;  // empty: the art catalogue's
    eng::Ref<eng::GameObject> listTilesScreen, listHintsScreen, listTilesRoot;
    eng::Ref<eng::Text> addTileText;            // "add tile" / "edit tile"
    eng::Ref<eng::Text> addStarText;            // "add star" / "del star"
    eng::Ref<eng::GameObject> targetMoveInput;  // holds the target's InputField
    eng::Ref<eng::GameObject> buttonAddStar;
    // The palette: child i is entry i; the picture of its "Picture" child names a tile shape,
    // none for no tile.
    eng::Ref<eng::GameObject> gridTiles;
    eng::Ref<eng::GameObject> gridHints;
    eng::Ref<eng::RectTransform> rt;  // the board rectangle, pivot at its lower-left corner
    eng::Ref<eng::Text> optimalText;  // "optimal N" beside the target
    // State.
    eng::Ref<eng::GameObject> selectedTile;
    eng::Vec3 selectedPosition;
    std::vector<eng::Ref<Tile>> pathTiles;
    eng::Ref<Tile>& startTile = grid_.startTile;
    eng::Ref<Tile>& goalTile = grid_.goalTile;
    int& numStarLoaded = grid_.numStarLoaded;
    bool addLevel = false, loadLevel = false, hintGenerated = false;
    Level level;  // the level being edited (the editor's own copy)
    bool hintShowing = false;
    int optimalMoves = -1;  // the solver's optimum for the layout; -1 unknown

    inline static eng::Ref<BoardEditor> instance;

    // Called by the control panel.
    void LoadLevel(const Level& level) override;
    void AddLevel() override;

    // Buttons.
    void OpenListTileScreen();
    void CloseListTileScreen();
    void OpenListHintScreen();
    void CloseListHintScreen();
    void OnTileSelected(int i);
    void AddStar();
    void GenerateHintPath();
    void AddHint();
    void RemoveHint();
    void ShowHint();
    void HideHint() override;
    // Asks first when the chosen world and level hold a file other than the one being edited.
    void SaveLevel();
    // Sets the target input to the solver's optimum (when known).
    void UseOptimalTarget();

    // As the play board's operations of the same names, through the same grid.
    bool CanMove(const Tile& tile, Tile::Path side) const override;
    bool HintShowing() const override { return hintShowing; }
    bool LevelCompleted() const override { return false; }  // no play here
    void ChangeTilePosition(Tile& tile, eng::Vec3 cell) { grid_.Slide(tile, cell); }
    Tile* GetTile(eng::Vec3 cell) const { return grid_.At(cell); }
    static eng::Vec3 GetPathVector(Tile::Path path);
    void SetStarPosition(const Tile& tile, eng::GameObject& star) const;
    void OnMoveTileComplete(Tile& tile, eng::Vec3 cell);

    // The cells as maps entries, row by row from the bottom; empty cells are None records.
    std::vector<TileP> CurrentMaps() const { return grid_.Maps(); }
    // The pure position the tiles stand for (kept in step with them).
    const puzzles::ball::Position& CurrentPosition() const { return grid_.model(); }
    // Logs an editor message and shows it as a toast.
    void Say(const std::string& message, bool warning = false) override;

    void onCreate() override { instance = this; }
    void onUpdate() override;
    void onPointerDown(eng::PointerEventData& e) override;

private:
    void Reset();
    void BaseGrid();
    void SelectCell(eng::Vec3 cell);
    void RefreshLabels();
    Tile& MakeTile(eng::Vec3 cell, std::unique_ptr<TileP> record);
    void DestroyTile(Tile& tile);
    void BuildHintCells(const std::vector<Vec3>& path);
    void SetTargetInput(int value);
    // The write and its report, once it is clear the file may be replaced.
    void WriteLevelFile(std::int32_t world, std::int32_t index, const Level& record);
    bool Ready();
    void UpdateOptimal();
    eng::Routine OpenPaletteSoon();

    // Records of the editor's tiles, owned here (the play board's point into the level cache).
    std::map<const Tile*, std::unique_ptr<TileP>> records_;
};

}  // namespace ball
