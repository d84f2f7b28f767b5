// The ball game's rewarded-video widgets: a button, a button group with a cool-down clock, and
// the payout of coins when a video has been watched.
#pragma once

#include <functional>

#include "engine/ads/ads.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "shell/timer_text.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace shell {

// What the rewarded widgets share: the cool-down action and the facade's video.
struct RewardedVideoRules {
    static constexpr const char* ACTION_NAME = "rewarded_video";
    static int Period(eng::Engine& engine);
    // The cool-down since the last payout is over.
    static bool IsActionAvailable(eng::Engine& engine);
    // The ads facade has a loaded rewarded video.
    static bool IsAdAvailable();
    // A listener on the facade's rewarded video; empty when there is none.
    struct Listener {
        eng::Ref<eng::ads::RewardedVideo> video;
        int id = 0;
        void stop();
    };
    static Listener ListenToRewards(std::function<void()> handler);
};

// Shows a rewarded video when the cool-down is over and one is loaded, else says to wait.
// Binds OnClick to the button on its own object when it starts.
class RewardedVideoButton : public eng::Behaviour {
public:
    static constexpr const char* ACTION_NAME = RewardedVideoRules::ACTION_NAME;
    // Scene data: plays the default button sound.
    std::function<void()> buttonSound;

    void OnClick();
    bool IsActionAvailable();
    bool IsAdAvailable();
    bool IsAvailableToShow();

    void onStart() override;
};

// A button part shown while a video can be watched and a countdown part during the cool-down.
class RewardedVideoGroup : public eng::Behaviour {
public:
    static constexpr const char* ACTION_NAME = RewardedVideoRules::ACTION_NAME;
    // Scene data.
    eng::Ref<eng::GameObject> buttonGroup;
    eng::Ref<eng::GameObject> textGroup;
    eng::Ref<TimerText> timerText;
    std::function<void()> buttonSound;

    void OnClick();
    bool IsActionAvailable();
    bool IsAdAvailable();
    bool IsAvailableToShow();
    void IUpdate();
    void OnCountDownComplete();

    void onStart() override;
    void onDestroy() override;
    void onPause(bool paused) override;

private:
    void OnRewarded();
    void StartCountdown(int seconds);
    int RemainingCooldown();
    eng::Routine KeepInStep();
    int countdownListener_ = 0;
    RewardedVideoRules::Listener rewardListener_;
};

// Pays coins for a watched video: one per scene that offers rewarded videos.
class RewardedVideoCallBack : public eng::Behaviour {
public:
    static constexpr const char* ACTION_NAME = RewardedVideoRules::ACTION_NAME;

    void onStart() override;
    void onDestroy() override;

private:
    void OnRewarded();
    RewardedVideoRules::Listener listener_;
};

}  // namespace shell
