// Runs the ball game's play scene headless on levels written for the test: a level from rows of
// cell tokens, a temporary assets folder holding it, and drags in board cells.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ball/board.h"
#include "ball/format/level.h"
#include "ball/main_controller.h"
#include "ball/tile.h"
#include "tests/support/harness.h"

namespace balltest {

// Rows of space-separated tokens, top row first, '/' between rows: "." an empty cell, else a
// kind (S start, G goal, F fixed, N normal) followed by its sides in order (u d l r) and "*"
// for a star: "Nlr . F / F Nlr F / Sr . Gl". The hint path lists cells from start to goal.
ball::Level MakeLevel(ball::Level::LevelMode mode, int targetMove, const std::string& rows,
                      std::vector<std::pair<int, int>> hintPath);

class PlayRun {
public:
    // Levels come from a fresh temporary folder, or with shipped set from assets/levels/ball.
    explicit PlayRun(std::filesystem::path prefsFile = {}, bool shipped = false);
    ~PlayRun();
    PlayRun(const PlayRun&) = delete;
    PlayRun& operator=(const PlayRun&) = delete;

    // Writes the level where the play scene looks for world w, level l.
    void AddLevel(int world, int level, const ball::Level& record);
    // Sets the current world and level and loads the play scene; a few frames pass.
    void Start(int world, int level);

    ball::Board& board() const;
    ball::MainController& controller() const;
    ball::Tile* tile(int x, int y) const;
    // Screen pixels (y down) of a cell's centre, and the width of a cell in pixels.
    eng::Vec2 cellScreen(eng::Vec3 cell) const;
    float cellPixels() const;

    // A drag of the tile at the cell by the given offset in cells (x right, y up), measured from
    // where the drag begins (past the pointer's threshold), in even steps over the time; the
    // finger is lifted at the end unless told otherwise.
    void drag(eng::Vec3 cell, eng::Vec2 cells, float seconds, int steps = 6, bool lift = true);
    // The same, with press, moves and release all in one frame.
    void dragInOneFrame(eng::Vec3 cell, eng::Vec2 cells);
    // A clear half-cell drag that lands a slide, then time for it to land.
    void slide(eng::Vec3 cell, eng::Vec2 step);
    // The slides of an optimal solution of the board as it is, as (cell, step) pairs.
    std::vector<std::pair<eng::Vec3, eng::Vec2>> solution() const;
    void click(const std::string& object);
    void wait(float seconds) { h->advance(seconds); }
    // Whether the tile is drawn at its cell's centre.
    static bool atRest(const ball::Tile& tile);

    std::unique_ptr<test::Harness> h;
    std::vector<std::string> winsShown;  // one entry per win dialog opened

private:
    std::filesystem::path assets_;
};

}  // namespace balltest
