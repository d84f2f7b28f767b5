// Binding a pack card and buying or opening the pack on a tap.
#include "menus/pack_list_item.h"

#include <algorithm>

#include "block/game_manager.h"
#include "block/star_balance.h"
#include "block/stored_value.h"
#include "engine/core/engine.h"
#include "menus/popup_manager.h"
#include "menus/screen_manager.h"

namespace menus {

// Fills a pack card from its record and handles the tap that buys or opens the pack. Setup reads
// the bought mark from the preference store and keeps the key and a copy of the record, and
// OnEventClicked relies on both. A locked pack is paid for from the star balance first, and then
// the tap goes on to open it like one already bought.
std::string PackListItem::UnlockKey(const block::GameModeInfor& pack) { return pack.UnlockKey(); }

void PackListItem::Initialize(const block::GameModeInfor& /*pack*/) {
    // Looked up only when the scene has not set it already.
    if (!rectLocked && locked) rectLocked = locked->rect();
}

void PackListItem::Setup(const block::GameModeInfor& pack, bool /*isExpanded*/) {
    if (eng::RectTransform* r = rectLocked.get()) r->gameObject().localScale({1, 1, 1});
    if (eng::Image* b = banner.get())
        b->art(pack.bannerGameMode.empty() ? kDefaultBanner : pack.bannerGameMode);
    if (eng::Text* t = gameModeText.get()) t->text(pack.nameGameMode);
    unlockString = UnlockKey(pack);
    unlock = engine().prefs().getInt(unlockString, 0) != 0;
    if (eng::GameObject* g = locked.get()) g->setActive(!unlock);
    if (eng::GameObject* g = showLevel.get()) g->setActive(unlock);
    if (eng::Text* t = levelText.get()) {
        const block::GameManager* gm = block::GameManager::instance.get();
        const int32_t current = gm ? gm->GetLevelCompleteMode(pack.idGameMode) : 1;
        t->text(std::to_string(current) + "/" + std::to_string(pack.datas.size()));
    }
    if (eng::Text* t = starRequestText.get()) t->text(std::to_string(pack.starRequest));
    // The card keeps its own copy, so a later tap uses the price, name and id that were bound
    // here.
    dataObject = pack;
}

void PackListItem::OnEventClicked() {
    eng::PreferenceStore& prefs = engine().prefs();
    // The store, not the last binding, says whether the pack is bought: a second tap before the
    // card is bound again must not pay twice.
    if (!unlock && !unlockString.empty() &&
        block::StoredValue::Int(prefs, unlockString, 0, 1, 0) == 1)
        unlock = true;
    if (!unlock) {
        const int32_t balance = block::StarBalance::Get(prefs);
        // With 5 stars and a price of 8, the reward panel opens and nothing is written.
        if (balance < dataObject.starRequest) {
            if (PopupManager* popups = PopupManager::instance.get()) popups->showRewardPanel();
            return;
        }
        // A negative price counts as 0; otherwise -3 would raise a balance of 10 to 13.
        const int32_t price = std::max(0, dataObject.starRequest);
        block::StarBalance::Set(prefs, balance - price);
        prefs.setInt(unlockString, 1);
        // The flush follows both writes, so the payment and the bought mark are written out
        // together.
        prefs.flush();
        unlock = true;
    }
    block::GameManager* gm = block::GameManager::instance.get();
    if (!gm || dataObject.idGameMode < 0 ||
        dataObject.idGameMode >= static_cast<int32_t>(gm->gameModeInfors.size()))
        return;
    // Name and pack are selected before the screen is shown, because LevelScreen::Show reads its
    // title and its pack from them.
    block::GameManager::GAME_MODE(dataObject.nameGameMode);
    gm->SelectedGameMode(dataObject.idGameMode);
    if (ScreenManager* screens = ScreenManager::Instance(engine())) screens->Show("levels");
}

}  // namespace menus
