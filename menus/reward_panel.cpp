// Rewarded videos for stars.
#include "menus/reward_panel.h"

#include "block/star_balance.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "shell/google_mobile_ads_script.h"

namespace menus {

void RewardPanel::onRewardVideoButton() {
    auto* ads = shell::GoogleMobileAdsScript::instance.get();
    if (!ads) return;
    eng::Ref<RewardPanel> self(this);
    // The facade runs the action at most once per video, in a frame after the reward.
    ads->ShowRewardBasedVideo([self] {
        if (RewardPanel* panel = self.get()) panel->addRewardCoins();
    });
}

void RewardPanel::addRewardCoins() {
    auto& prefs = engine().prefs();
    block::StarBalance::Add(prefs, kReward);
    prefs.flush();
    engine().log().info("item rewarded");
}

}  // namespace menus
