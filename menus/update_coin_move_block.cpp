// The star balance label.
#include "menus/update_coin_move_block.h"

#include "block/star_balance.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace menus {

// Copies the stored star balance into the object's text every frame; the text is looked up once,
// at creation, and checked before each write.
void UpdateCoinMoveBlock::onCreate() { text = gameObject().get<eng::Text>(); }

void UpdateCoinMoveBlock::onUpdate() {
    if (eng::Text* t = text.get())
        t->text(std::to_string(block::StarBalance::Get(engine().prefs())));
}

}  // namespace menus
