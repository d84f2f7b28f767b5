// The ball game's board: builds tiles, hint cells, stars and the ball from one level, keeps the
// table from cell to tile, answers whether a tile may slide, counts moves, keeps the undo and redo
// history, traces the track, runs the ball and shows the paid hint. One per play scene.
//
// Calling order: the board registers as `instance` when created; MainController calls
// LoadLevel in its start step; then the board's own start step fills the header.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "ball/a_move.h"
#include "ball/format/level.h"
#include "ball/play_host.h"
#include "ball/tile.h"
#include "ball/tile_grid.h"
#include "ball/tile_host.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/ball/position.h"

namespace ball {

class Board : public eng::Behaviour, public TileHost {
    // First, so that the table's fields below can stand for its parts.
    TileGrid grid_;

public:
    using CellKey = TileGrid::CellKey;

    static constexpr float kBallSpeed = 500;      // board units per second
    static constexpr float kCornerInner = 0.14f;  // corner arc's middle point, in cells
    static constexpr float kStarPickDelay = 0.1f;
    static constexpr float kStarFlight = 0.7f;
    static constexpr float kSlotPop = 0.2f;
    static constexpr float kStarFlyingFps = 50;
    static constexpr float kStarBend = 50;  // sideways bend of a star's flight, canvas units
    static constexpr float kHistorySlide = 0.08f;
    static constexpr float kRevealStep = 0.1f;
    static constexpr int kHintPrice = 10;

    std::map<CellKey, eng::Ref<Tile>>& tiles = grid_.tiles;
    std::int32_t& size = grid_.size;  // set by LoadLevel
    // Scene data.
    eng::Ref<eng::RectTransform> rt;  // pivot at its lower-left corner
    eng::Ref<eng::Text> currentMoveText, targetMoveText, bestMoveText;
    eng::Ref<eng::Text> worldNameText, levelNameText;
    eng::Ref<eng::GameObject> hintRegion;
    eng::Ref<eng::GameObject> starFlyingRegion;  // pivot at the canvas's lower-left corner
    eng::Ref<eng::GameObject> ballRegion;        // same origin as rt
    std::array<eng::Ref<eng::GameObject>, 3> headerStarTransforms;
    eng::Ref<eng::Button> undoButton, redoButton;
    // State.
    std::vector<AMove> moves;
    eng::Ref<Tile>& startTile = grid_.startTile;
    eng::Ref<Tile>& goalTile = grid_.goalTile;
    eng::Ref<eng::GameObject> ball;
    std::vector<eng::Ref<Tile>> pathTiles;
    int moveBallIndex = 0;
    int starCollected = 0;
    int& numStarLoaded = grid_.numStarLoaded;
    int moveCursor = -1;
    Level* level = nullptr;  // the level cache's record (not owned)
    // A daily's date (yyyymmdd; 0 for a world's level): its best and stars are the daily's; and
    // the stars of its solve, for the win dialog.
    int dailyDate = 0;
    int dailyStars = 0;
    std::deque<eng::Ref<eng::GameObject>> flyingStars;
    Tile::Path outPath = Tile::Path::Right;
    bool hintBeginShowing = false, hintShowing = false, usedHint = false;
    // A hint press the coin balance could not pay for (nothing else happens then).
    eng::Signal<> onHintRefused;
    // The model changed: a level loaded, a landed move, an undo or a redo (help from here).
    eng::Signal<> onPositionChanged;
    // The scene's controller (a PlayHost), given by it before it loads the level.
    eng::Ref<eng::Behaviour> controller;

    inline static eng::Ref<Board> instance;

    // Counters; each setter writes its header label.
    int currentMove() const { return currentMove_; }
    void currentMove(int value);
    int targetMove() const { return targetMove_; }
    void targetMove(int value);  // "-" for 0
    int bestMove() const { return bestMove_; }
    void bestMove(int value);  // "-" for -1

    void LoadLevel(Level& level);
    void SetStarPosition(const Tile& tile, eng::GameObject& star) const;
    static eng::Vec3 GetPathVector(Tile::Path path);
    Tile* GetTile(eng::Vec3 cell) const { return grid_.At(cell); }
    bool CanMove(const Tile& tile, Tile::Path side) const override;
    void ChangeTilePosition(Tile& tile, eng::Vec3 cell) { grid_.Slide(tile, cell); }
    void UpdateUndoRedoButton();

    // History (board_history.cpp).
    void OnMoveTileComplete(Tile& tile, eng::Vec3 newPosition);
    void UndoMove();
    void RedoMove();

    // Trace and run (board_run.cpp).
    bool CheckComplete();
    void MoveBall();
    void CollectStar(eng::GameObject& star);
    void OnStarMoveComplete();

    // Hint (board_hint.cpp).
    void ShowHint();
    void HideHint() override;
    bool HintShowing() const override { return hintShowing; }
    bool LevelCompleted() const override { return levelComplete(); }

    // The board's layout: the cell width in board units.
    float cellWidth() const;
    // The pure position the board's table stands for (kept in step with it).
    const puzzles::ball::Position& model() const { return grid_.model(); }

    void onCreate() override { instance = this; }
    void onStart() override;

private:
    PlayHost* Controller() const { return dynamic_cast<PlayHost*>(controller.get()); }
    bool levelComplete() const;
    Tile* makeTile(eng::Vec3 cell, TileP& record);
    void onSolved();
    // The stars of a solve, known as soon as the track is complete: in a Star level those on
    // the track, which the ball's run collects; otherwise by the moves against the target.
    int StarsEarned() const;
    eng::Routine revealHint();

    int currentMove_ = 0, targetMove_ = 0, bestMove_ = -1;
};

}  // namespace ball
