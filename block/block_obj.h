// One piece on the board: its cells, its looks (plain, dimmed, hint outline) and the exit glide.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/render/camera.h"

namespace block {

class PlayingManager;

class BlockObj : public eng::Behaviour {
public:
    eng::Ref<eng::SpriteRenderer> image;  // the picture; hidden with its object
    int32_t blockRange = 1;               // length in cells; the templates set 2 or 3
    bool horizontal = false;              // lies and moves along x
    bool blockSpecial = false;            // the key block
    eng::Ref<eng::GameObject> fadeObj;    // dimmed look during a hint on another piece
    eng::Ref<eng::GameObject> hintObj;    // outline look of a hint target
    eng::Ref<eng::GameObject> boxsObj;    // holds the cell objects; hiding it hides the hit areas
    std::vector<eng::Ref<eng::GameObject>> boxs;  // cell objects, first cell first
    eng::Vec3 winTarget{8, 3, 0};                 // right of the exit, beyond column 5
    eng::Vec3 velocity{};                         // exit glide smoothing state
    float smoothSpeed = 0.75f;                    // exit glide smoothing time, seconds
    bool isUpdate = false;                        // the exit glide runs
    eng::Vec3 originPosition{};                   // position given at the last SetUp

    // The board position, each component with its fraction dropped.
    int32_t GetIntPositionX() const;
    int32_t GetIntPositionY() const;
    int32_t GetBlockRange() const { return blockRange; }
    bool GetHorizontal() const { return horizontal; }
    bool GetBlockSpecial() const { return blockSpecial; }

    // Places the piece (move is always false here: placed directly), writes its cells and gives
    // it its plain look.
    void SetUp(eng::Vec3 position, int32_t index, bool move);
    // Writes the cells into the board's grid and names them "Grid_{row}_{column}".
    void UpdateBoxGrid();
    // The lowest (max false) or highest (max true) position of the first cell along the axis,
    // by the pure board's reach rule over the cells of the grid.
    int32_t PointCanMoveInLine(bool max) const;
    // The current position moved by move cells along the axis.
    eng::Vec3 GetHintPosition(int32_t move) const;

    void VisibleImageObj(bool visible);
    void VisibleHintObj(bool visible);
    void VisibleFade(bool visible);
    void VisibleBoxs(bool visible);
    void DeActiveMoveEffect() { isUpdate = false; }
    void WinGame() { isUpdate = true; }

    // The position on the board (the piece's place under the board's container).
    eng::Vec3 position() const { return gameObject().localPosition(); }
    void position(eng::Vec3 p) { gameObject().localPosition(p); }

    void onUpdate() override;

private:
    PlayingManager* board() const;
};

}  // namespace block
