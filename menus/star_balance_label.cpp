// The star balance label: told by the preference store when the balance changes.
#include "menus/star_balance_label.h"

#include "block/star_balance.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace menus {

void StarBalanceLabel::onCreate() {
    text_ = gameObject().get<eng::Text>();
    eng::Ref<StarBalanceLabel> self(this);
    subscription_ = engine().prefs().changed.subscribe([self](std::string_view key) {
        if (self && (key.empty() || key == block::StarBalance::kKey)) self->refresh();
    });
    refresh();
}

void StarBalanceLabel::onDestroy() { engine().prefs().changed.unsubscribe(subscription_); }

void StarBalanceLabel::refresh() {
    if (eng::Text* t = text_.get())
        t->text(std::to_string(block::StarBalance::Get(engine().prefs())));
}

}  // namespace menus
