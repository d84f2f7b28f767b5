// Starts the current level of a pack the way a player does: play, the pack's card, its tile.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace menustest
