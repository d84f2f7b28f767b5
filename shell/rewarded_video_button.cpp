// The rewarded-video button.
#include "shell/rewarded_video_button.h"

#include "common/toast.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "shell/admob_controller.h"

namespace shell {

// Answers a click with a rewarded video if the shared rules allow it, or with a toast if not.
// Availability is tested at the click, so the button itself can stay visible throughout.
bool RewardedVideoButton::IsActionAvailable() {
    return RewardedVideoRules::IsActionAvailable(engine());
}

bool RewardedVideoButton::IsAdAvailable() { return RewardedVideoRules::IsAdAvailable(); }

bool RewardedVideoButton::IsAvailableToShow() { return IsActionAvailable() && IsAdAvailable(); }

void RewardedVideoButton::onStart() {
    if (auto* button = gameObject().get<eng::Button>()) {
        // The subscription id is not kept, so nothing unsubscribes; the tracked reference turns
        // clicks after this behaviour's destruction into no-ops.
        eng::Ref<RewardedVideoButton> self(this);
        button->onClick.subscribe([self] {
            if (self) self->OnClick();
        });
    }
}

void RewardedVideoButton::OnClick() {
    if (IsAvailableToShow()) {
        AdmobController::instance->ShowRewardBasedVideo();
    } else if (common::Toast::instance) {
        common::Toast::instance->ShowMessage("Ad is not available now, please wait..", 2);
    }
    // Sounds on both outcomes, after the video request or toast.
    if (buttonSound) buttonSound();
}

}  // namespace shell
