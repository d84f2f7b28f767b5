// Binding a level tile, its state and stars, drawing its miniature and starting the level.
#include "menus/level_list_item.h"

#include <algorithm>
#include <string>

#include "block/game_manager.h"
#include "common/timer.h"
#include "engine/core/engine.h"
#include "menus/screen_manager.h"

namespace menus {

// Fills one level tile and draws a small picture of its level from reusable block pictures. Setup
// switches off the previous level's pictures, binds the new level, sets the tile's state and
// schedules DrawMiniature after a short delay. DrawMiniature asks Picture for one picture per
// block, and Picture takes an inactive one from a pool or has Make create it. Whether a picture is
// active is the only mark of it being in use, so it must be switched off to be reused. A tap reads
// the state and level that the last Setup left behind.
eng::Image* BlockLevelShow::GetImage() {
    if (!image_) image_ = gameObject().get<eng::Image>();
    return image_.get();
}

eng::RectTransform* BlockLevelShow::GetRect() {
    if (!rect_) rect_ = gameObject().rect();
    return rect_.get();
}

void LevelListItem::Setup(block::LevelBlock& level) {
    for (auto& shown : blockObjsInLevel)
        if (BlockLevelShow* p = shown.get()) p->gameObject().setActive(false);
    // Only the list of pictures in use is emptied. The pools still hold the same pictures, now
    // inactive and free for the next drawing.
    blockObjsInLevel.clear();
    if (eng::Text* t = levelText.get()) t->text(std::to_string(level.levelShowStage));
    level.LoadHint(engine().log());
    level.LoadBlock(engine().log());
    dataObject = &level;
    SetState(level);
    // Each Setup takes a new number and its timer remembers it. If bindings 1 and 2 both happen
    // within the delay, the first timer finds binding_ at 2 and does nothing, so the blocks are
    // drawn once.
    const unsigned binding = ++binding_;
    common::Timer::Schedule(*this, kDrawDelay, [this, binding] {
        if (binding == binding_) DrawMiniature();
    });
}

void LevelListItem::SetState(const block::LevelBlock& level) {
    const block::GameManager* gm = block::GameManager::instance.get();
    // Without a game manager the progress counts as 1, so stage 1 is current and later stages are
    // locked.
    const int32_t c = gm ? gm->GetLevelCompleteMode(level.gameMode) : 1;
    const int32_t s = level.levelStage;
    // Exactly one of the three flags is set. With c = 5, stage 4 is completed, stage 5 is current
    // and stage 6 is locked.
    locked = s > c;
    current = s == c;
    completed = s < c;
    auto show = [](const eng::Ref<eng::GameObject>& g, bool on) {
        if (eng::GameObject* o = g.get()) o->setActive(on);
    };
    show(lockedObj, locked);
    show(fadeObj, locked);
    show(starObj, completed);
    show(completeObj, completed);
    show(highLightObj, current);
    if (!completed) return;
    const int32_t stars = level.GetStar(engine().prefs());
    // A result of 2 stars lights entries 0 and 1 and switches the others off, so a reused tile
    // keeps no star from its former level.
    for (size_t i = 0; i < starsLight.size(); ++i)
        show(starsLight[i], static_cast<int32_t>(i) < stars);
}

std::vector<eng::Ref<BlockLevelShow>>* LevelListItem::PoolOf(block::BlockInfor::Kind kind) {
    using Kind = block::BlockInfor::Kind;
    switch (kind) {
        case Kind::Width2:
            return &blockObjsWidth2;
        case Kind::Width3:
            return &blockObjsWidth3;
        case Kind::Height2:
            return &blockObjsHeight2;
        case Kind::Height3:
            return &blockObjsHeight3;
        case Kind::Key:
            break;
    }
    // Key has no pool because Picture handles it through blockSpecial; an unknown kind ends here
    // too and gets no picture.
    return nullptr;
}

BlockLevelShow* LevelListItem::Make(block::BlockInfor::Kind kind) {
    eng::GameObject* parent = blockContainer.get();
    const auto index = static_cast<size_t>(kind);
    // The kind is used as an index, so one without a template, or with an empty one, yields null
    // and its block is left out of the miniature.
    if (!parent || index >= blockTemplates.size() || !blockTemplates[index]) return nullptr;
    eng::GameObject& g = blockTemplates[index](*parent);
    auto* picture = g.get<BlockLevelShow>();
    return picture ? picture : &g.add<BlockLevelShow>();
}

BlockLevelShow* LevelListItem::Picture(block::BlockInfor::Kind kind) {
    if (kind == block::BlockInfor::Kind::Key) {
        // One special picture serves each level the tile shows, so it is made on first need and
        // then kept.
        if (!blockSpecial) blockSpecial = Make(kind);
        return blockSpecial.get();
    }
    auto* pool = PoolOf(kind);
    if (!pool) return nullptr;
    for (auto& p : *pool)
        if (BlockLevelShow* picture = p.get(); picture && !picture->gameObject().activeSelf())
            return picture;
    BlockLevelShow* made = Make(kind);
    // The pool grows only when all its pictures are active, so its size follows the largest number
    // of this kind drawn at once.
    if (made) pool->emplace_back(made);
    return made;
}

void LevelListItem::DrawMiniature() {
    if (!dataObject) return;
    auto& blocks = dataObject->levelData.blockInfors;
    // The last record only closes the list; the board does not place it either.
    for (size_t i = 0; i + 1 < blocks.size(); ++i) {
        block::BlockInfor& b = blocks[i];
        if (i == 0) b.blockMain = true;
        BlockLevelShow* picture = Picture(b.GetKind());
        if (!picture) continue;
        blockObjsInLevel.emplace_back(picture);
        b.LowerToBoard();
        eng::GameObject& g = picture->gameObject();
        // The picture must be active before the next block is handled, or Picture would hand out
        // the same one again.
        g.setActive(true);
        if (blockContainer) g.setParent(blockContainer.get(), false);
        eng::RectTransform* r = picture->GetRect();
        if (!r) continue;
        // Both anchors are later moved by the same amount, so the span survives reuse. A picture
        // two cells wide keeps a width of 2/6 wherever it was last placed.
        const eng::Vec2 span = r->anchorMax() - r->anchorMin();
        // This corner is the fallback when the cell has no object or rect: x = 3, y = 2 gives
        // (0.5, 0.333).
        eng::Vec2 corner{static_cast<float>(b.x) / 6.f, static_cast<float>(b.y) / 6.f};
        if (b.y >= 0 && b.x >= 0)
            if (eng::GameObject* cell =
                    gridContainers[static_cast<size_t>(b.y)].grids[static_cast<size_t>(b.x)].get())
                if (cell->rect()) corner = cell->rect()->anchorMin();
        r->anchors(corner, corner + span);
    }
}

void LevelListItem::OnEventClicked() {
    if (locked || !dataObject) return;
    // A level whose texts were rejected cannot be played; the catalogue has said why.
    if (!dataObject->CanStart()) return;
    block::GameManager* gm = block::GameManager::instance.get();
    // The manager is checked before the screen changes, so the game screen does not open when
    // there is no game to start.
    if (!gm) return;
    if (ScreenManager* screens = ScreenManager::Instance(engine())) screens->Show("game");
    gm->CurrentLevel = dataObject;
    gm->PlayGame();
}

}  // namespace menus
