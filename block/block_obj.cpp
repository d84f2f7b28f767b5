// A piece: its place, its cells in the grid, its reach, its looks and its exit glide.
#include "block/block_obj.h"

#include "block/playing_manager.h"
#include "block/smooth_damp.h"
#include "engine/core/engine.h"

namespace block {

namespace {

void Show(const eng::Ref<eng::GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

PlayingManager* BlockObj::board() const { return PlayingManager::instance.get(); }

int32_t BlockObj::GetIntPositionX() const { return static_cast<int32_t>(position().x); }
int32_t BlockObj::GetIntPositionY() const { return static_cast<int32_t>(position().y); }

void BlockObj::SetUp(eng::Vec3 p, int32_t /*index*/, bool /*move*/) {
    isUpdate = false;
    originPosition = p;
    position(p);
    UpdateBoxGrid();
    VisibleImageObj(true);
    VisibleHintObj(false);
    VisibleFade(false);
}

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
    PlayingManager* b = board();
    const int32_t along = horizontal ? GetIntPositionX() : GetIntPositionY();
    const int32_t across = horizontal ? GetIntPositionY() : GetIntPositionX();
    auto occupied = [&](int32_t at) {
        if (!b || across < 0 || across >= 6 || at < 0 || at >= 6) return false;
        const auto row = static_cast<size_t>(horizontal ? across : at);
        const auto column = static_cast<size_t>(horizontal ? at : across);
        return static_cast<bool>(b->gridInGame[row].grids[column]);
    };
    const int32_t length = blockRange;
    if (!max) {
        for (int32_t c = along - 1; c >= 0; --c)
            if (occupied(c)) return c + 1;
        return 0;
    }
    if (along + length > 5) return along;
    for (int32_t c = along + length; c <= 5; ++c)
        if (occupied(c)) return c - length;
    return 6 - length;
}

eng::Vec3 BlockObj::GetHintPosition(int32_t move) const {
    const auto m = static_cast<float>(move);
    return position() + (horizontal ? eng::Vec3{m, 0, 0} : eng::Vec3{0, m, 0});
}

void BlockObj::VisibleImageObj(bool visible) {
    Show(boxsObj, visible);
    if (image) image->gameObject().setActive(visible);
}

void BlockObj::VisibleHintObj(bool visible) { Show(hintObj, visible); }

void BlockObj::VisibleFade(bool visible) {
    Show(fadeObj, visible);
    Show(boxsObj, !visible);
}

void BlockObj::VisibleBoxs(bool visible) { Show(boxsObj, visible); }

void BlockObj::onUpdate() {
    if (!isUpdate) return;
    position(SmoothDamp(position(), winTarget, velocity, smoothSpeed, engine().time().deltaTime()));
}

}  // namespace block
