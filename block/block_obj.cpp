// A piece: its place, its cells in the grid, its reach, its looks and its exit glide.
#include "block/block_obj.h"

#include "block/playing_manager.h"
#include "engine/core/engine.h"
#include "engine/core/smooth_damp.h"
#include "puzzles/block/board.h"

namespace block {

namespace {

// Keeps a piece's position, its cells in the shared board grid and its visible look in step. SetUp
// places the piece, writes its cells and resets its look; PointCanMoveInLine later reads the whole
// grid back to find how far the piece can slide. The board is looked up through PlayingManager's
// instance at each use. Once isUpdate is set, the per-frame update glides the piece towards
// winTarget.
void Show(const eng::Ref<eng::GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

// May be null, so callers test the result before touching the grid.
PlayingManager* BlockObj::board() const { return PlayingManager::instance.get(); }

// The cast truncates towards zero: 2.9 gives 2, and -0.5 gives 0.
int32_t BlockObj::GetIntPositionX() const { return static_cast<int32_t>(position().x); }
int32_t BlockObj::GetIntPositionY() const { return static_cast<int32_t>(position().y); }

void BlockObj::SetUp(eng::Vec3 p, int32_t /*index*/, bool /*move*/) {
    isUpdate = false;
    originPosition = p;
    position(p);
    // Must follow position(p), since the cells are worked out from the current position.
    UpdateBoxGrid();
    VisibleImageObj(true);
    VisibleHintObj(false);
    VisibleFade(false);
}

// Only fills slots: those the piece held before keep their entries until other code clears them. A
// horizontal piece at (2, 3) with two cells writes row 3, columns 2 and 3.
void BlockObj::UpdateBoxGrid() {
    PlayingManager* b = board();
    if (!b) return;
    const int32_t x = GetIntPositionX();
    const int32_t y = GetIntPositionY();
    for (size_t i = 0; i < boxs.size(); ++i) {
        const auto offset = static_cast<int32_t>(i);
        const int32_t row = horizontal ? y : y + offset;
        const int32_t column = horizontal ? x + offset : x;
        // Layouts keep blocks on the board; a cell off it has no slot to fill.
        if (row < 0 || row >= 6 || column < 0 || column >= 6 || !boxs[i]) continue;
        b->gridInGame[static_cast<size_t>(row)].grids[static_cast<size_t>(column)] = boxs[i];
        boxs[i]->name("Grid_" + std::to_string(row) + "_" + std::to_string(column));
    }
}

int32_t BlockObj::PointCanMoveInLine(bool max) const {
    namespace pb = puzzles::block;
    // The length comes from blockRange, while UpdateBoxGrid walks boxs, so the two must agree for
    // the piece to match its cells in the grid.
    const pb::Piece piece{horizontal, blockRange, GetIntPositionX(), GetIntPositionY()};
    const bool onBoard = piece.line() >= 0 && piece.line() < pb::kSize && piece.offset() >= 0 &&
                         piece.offset() + piece.length <= pb::kSize;
    // Placed levels keep every piece on the board; one off it stays where it is.
    if (!onBoard) return piece.offset();
    // One bit per filled slot, this piece's own cells included. With no board it stays zero,
    // meaning no obstacles.
    uint64_t occupancy = 0;
    if (const PlayingManager* b = board()) {
        for (int y = 0; y < pb::kSize; ++y)
            for (int x = 0; x < pb::kSize; ++x)
                if (b->gridInGame[static_cast<size_t>(y)].grids[static_cast<size_t>(x)])
                    occupancy |= uint64_t{1} << pb::CellBit(x, y);
    }
    const auto [lo, hi] = pb::Reach(piece, occupancy);
    return max ? hi : lo;
}

eng::Vec3 BlockObj::GetHintPosition(int32_t move) const {
    const auto m = static_cast<float>(move);
    // A negative move goes left or down: -2 on a vertical piece at (2, 2) gives (2, 0). Nothing is
    // moved here.
    return position() + (horizontal ? eng::Vec3{m, 0, 0} : eng::Vec3{0, m, 0});
}

void BlockObj::VisibleImageObj(bool visible) {
    Show(boxsObj, visible);
    if (image) image->gameObject().setActive(visible);
}

void BlockObj::VisibleHintObj(bool visible) { Show(hintObj, visible); }

void BlockObj::VisibleFade(bool visible) {
    Show(fadeObj, visible);
    // The cells are swapped against the dimmed look, so a faded piece has no hit areas.
    Show(boxsObj, !visible);
}

void BlockObj::VisibleBoxs(bool visible) { Show(boxsObj, visible); }

void BlockObj::onUpdate() {
    if (!isUpdate) return;
    // velocity carries over between frames. Arrival does not clear isUpdate; SetUp or
    // DeActiveMoveEffect ends the glide.
    position(
        eng::smoothDamp(position(), winTarget, velocity, smoothSpeed, engine().time().deltaTime()));
}

}  // namespace block
