// The rewarded-video group: the button while a video can be watched, a clock during the
// cool-down.
#include "common/c_utils.h"
#include "engine/core/game_object.h"
#include "shell/admob_controller.h"
#include "shell/rewarded_video_button.h"

namespace shell {

// Switches between a button part and a countdown part as the cool-down and the loaded video
// change. Rewards and the clock's end arrive through listeners, while a routine checks the
// button's state again every second to catch a video that loads or runs out in between.
bool RewardedVideoGroup::IsActionAvailable() {
    return RewardedVideoRules::IsActionAvailable(engine());
}

bool RewardedVideoGroup::IsAdAvailable() { return RewardedVideoRules::IsAdAvailable(); }

bool RewardedVideoGroup::IsAvailableToShow() { return IsActionAvailable() && IsAdAvailable(); }

void RewardedVideoGroup::onStart() {
    eng::Ref<RewardedVideoGroup> self(this);
    if (timerText) {
        countdownListener_ = timerText->onCountDownComplete.subscribe([self] {
            if (self) self->OnCountDownComplete();
        });
    }
    rewardListener_ = RewardedVideoRules::ListenToRewards([self] {
        if (self) self->OnRewarded();
    });
    const bool action = IsActionAvailable();
    const bool ad = IsAdAvailable();
    if (!(action && ad)) {
        if (buttonGroup) buttonGroup->setActive(false);
        // The clock starts only if the cool-down is the sole obstacle; with no video loaded, the
        // button is just hidden.
        if (ad && !action) StartCountdown(RemainingCooldown());
    }
    startRoutine(KeepInStep());
}

void RewardedVideoGroup::onDestroy() {
    if (timerText) timerText->onCountDownComplete.unsubscribe(countdownListener_);
    rewardListener_.stop();
}

void RewardedVideoGroup::onPause(bool paused) {
    // Sets a visible clock again from the stored action time, so it agrees with the cool-down
    // after a pause.
    if (!paused && textGroup && textGroup->activeSelf()) StartCountdown(RemainingCooldown());
}

int RewardedVideoGroup::RemainingCooldown() {
    // The cast drops any fraction of a second.
    return static_cast<int>(RewardedVideoRules::Period(engine()) -
                            common::CUtils::GetActionDeltaTime(engine(), ACTION_NAME));
}

eng::Routine RewardedVideoGroup::KeepInStep() {
    while (true) {
        co_await eng::WaitSeconds{1};
        IUpdate();
    }
}

void RewardedVideoGroup::IUpdate() {
    // Touches only the button part; the countdown part is hidden when its clock completes.
    if (buttonGroup) buttonGroup->setActive(IsActionAvailable() && IsAdAvailable());
}

void RewardedVideoGroup::OnClick() {
    if (AdmobController::instance) AdmobController::instance->ShowRewardBasedVideo();
    if (buttonSound) buttonSound();
}

void RewardedVideoGroup::OnRewarded() {
    if (buttonGroup) buttonGroup->setActive(false);
    // Uses the full period instead of RemainingCooldown because RewardedVideoCallBack stores the
    // new action time in its own reward listener, which may run after this one.
    StartCountdown(RewardedVideoRules::Period(engine()));
}

void RewardedVideoGroup::StartCountdown(int seconds) {
    if (textGroup) textGroup->setActive(true);
    if (!timerText) return;
    timerText->SetTime(seconds);
    timerText->Run();
}

void RewardedVideoGroup::OnCountDownComplete() {
    if (textGroup) textGroup->setActive(false);
    // Tests only the video, as the clock has just run out; the next one-second check applies the
    // cool-down rule as well.
    if (buttonGroup && IsAdAvailable()) buttonGroup->setActive(true);
}

}  // namespace shell
