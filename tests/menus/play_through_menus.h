// Starts the current level of a pack the way a player does: play, the pack's card, its tile;
// and solves it the way a player does, by dragging its pieces.
#pragma once

#include <gtest/gtest.h>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/physics/collider.h"
#include "menus/level_list_item.h"
#include "menus/pack_screen.h"
#include "tests/support/harness.h"

namespace menustest {

// True when the game screen was reached. The pack must be free or already bought.
inline bool playThroughMenus(test::Harness& h, int pack = 0) {
    h.click(h.object("PlayButton"));
    h.advance(0.5f);
    auto* packs = h.scene().findObjectOfType<menus::PackScreen>(true);
    if (!packs || !packs->expandableListHandler || !packs->expandableListHandler->ItemAt(pack)) {
        ADD_FAILURE() << "no card for pack " << pack;
        return false;
    }
    h.click(packs->expandableListHandler->ItemAt(pack)->gameObject());
    h.advance(0.6f);
    for (auto* tile : h.scene().findObjectsOfType<menus::LevelListItem>()) {
        if (!tile->current) continue;
        h.click(tile->gameObject());
        return true;
    }
    ADD_FAILURE() << "no current level tile on screen";
    return false;
}

// Drags the pieces of the level on the board along its stored solution, slowly (no throws).
// The last drag wins; the key block is then on its exit glide.
inline void solveByDrags(test::Harness& h) {
    block::GameManager* gm = block::GameManager::instance.get();
    block::PlayingManager* pm = block::PlayingManager::instance.get();
    ASSERT_TRUE(gm && pm && gm->CurrentLevel);
    for (const auto& step : gm->CurrentLevel->hintContainer.hints) {
        ASSERT_LT(static_cast<size_t>(step.blockIndex), pm->blockObjsInGame.size());
        block::BlockObj& piece = *pm->blockObjsInGame[static_cast<size_t>(step.blockIndex)];
        const eng::Vec2 c = piece.boxs.front()->get<eng::BoxCollider2D>()->worldBounds().center();
        const eng::Vec3 from{c.x, c.y, 0};
        const auto cells = static_cast<float>(step.numberMove);
        const eng::Vec3 by = piece.horizontal ? eng::Vec3{cells, 0, 0} : eng::Vec3{0, cells, 0};
        const eng::Vec2 a = h.screenOfWorld(from), b = h.screenOfWorld(from + by);
        h.press(a);
        for (int i = 1; i <= 10; ++i) {
            h.backend.move(a + (b - a) * (static_cast<float>(i) / 10));
            h.advance(0.05f);
        }
        h.release(b);
        h.advance(0.1f);
    }
    ASSERT_TRUE(pm->isWinGame);
}

}  // namespace menustest
