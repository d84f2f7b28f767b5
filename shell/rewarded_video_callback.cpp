// The payout of a watched rewarded video.
#include <string>

#include "common/c_utils.h"
#include "common/toast.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "shell/currency_controller.h"
#include "shell/rewarded_video_button.h"

namespace shell {

void RewardedVideoCallBack::onStart() {
    eng::Ref<RewardedVideoCallBack> self(this);
    // The package raises rewards on the main thread already, so the payout may touch state.
    listener_ = RewardedVideoRules::ListenToRewards([self] {
        if (self) self->OnRewarded();
    });
}

void RewardedVideoCallBack::onDestroy() { listener_.stop(); }

void RewardedVideoCallBack::OnRewarded() {
    const int amount = engine().settings().getInt("rewarded_video_amount", 10);
    CurrencyController::CreditBalance(engine(), amount);
    if (common::Toast::instance)
        common::Toast::instance->ShowMessage("You've received " + std::to_string(amount) + " coins",
                                             3);
    common::CUtils::SetActionTime(engine(), ACTION_NAME);
    // The analytics hook ("rewarded_video", "on_rewarded") does nothing in this game.
}

}  // namespace shell
