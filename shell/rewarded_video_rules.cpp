// What the rewarded widgets share.
#include "common/c_utils.h"
#include "engine/ads/ads.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "shell/admob_controller.h"
#include "shell/rewarded_video_button.h"

namespace shell {

// Tells a widget whether a rewarded video may be offered and passes rewards on to it. Spacing and
// loading are separate tests, so a caller that needs both must ask both. A Listener keeps its
// video beside the subscription id, so stop() unsubscribes from that video whatever the controller
// holds by then.
int RewardedVideoRules::Period(eng::Engine& engine) {
    return engine.settings().getInt("rewarded_period_seconds", 120);
}

bool RewardedVideoRules::IsActionAvailable(eng::Engine& engine) {
    // The final true lets a first use, with no time recorded, pass at once.
    return common::CUtils::IsActionAvailable(engine, ACTION_NAME, Period(engine), true);
}

bool RewardedVideoRules::IsAdAvailable() {
    AdmobController* ads = AdmobController::instance.get();
    return ads && ads->rewardBasedVideo && ads->rewardBasedVideo->isLoaded();
}

RewardedVideoRules::Listener RewardedVideoRules::ListenToRewards(std::function<void()> handler) {
    AdmobController* ads = AdmobController::instance.get();
    if (!ads || !ads->rewardBasedVideo) return {};
    eng::Ref<eng::ads::RewardedVideo> video = ads->rewardBasedVideo;
    const int id = video->rewarded.subscribe(
        [handler = std::move(handler)](const eng::ads::Reward&) { handler(); });
    return {video, id};
}

void RewardedVideoRules::Listener::stop() {
    if (video && id != 0) video->rewarded.unsubscribe(id);
    video.reset();
    id = 0;
}

}  // namespace shell
