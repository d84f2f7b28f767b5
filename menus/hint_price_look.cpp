// The hint's price and faded look, told by the preference store when the balance changes.
#include "menus/hint_price_look.h"

#include <string>

#include "block/booster_manager.h"
#include "block/star_balance.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace menus {

// Draws the badge once on creation, then again whenever the preference store reports a change that
// may touch the star balance, until onDestroy unsubscribes. A balance equal to the price is not
// short.
bool HintPriceLook::Short() const {
    return block::StarBalance::Get(engine().prefs()) < block::BoosterManager::kHintPrice;
}

void HintPriceLook::onCreate() {
    eng::Ref<HintPriceLook> self(this);
    subscription_ = engine().prefs().changed.subscribe([self](std::string_view key) {
        // An empty key names no single preference, so the balance may have changed too.
        if (self && (key.empty() || key == block::StarBalance::kKey)) self->refresh();
    });
    refresh();
}

void HintPriceLook::onDestroy() { engine().prefs().changed.unsubscribe(subscription_); }

void HintPriceLook::refresh() {
    if (eng::Text* t = price.get()) t->text(std::to_string(block::BoosterManager::kHintPrice));
    if (eng::CanvasGroup* g = group.get()) g->alpha(Short() ? kShortAlpha : 1.f);
}

}  // namespace menus
