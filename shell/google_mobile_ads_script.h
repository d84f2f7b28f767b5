// The block game's ads facade: a banner shared across scenes, interstitials and rewarded videos
// whose reward action runs on the main thread in the frame after the reward.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ads/ad_request.h"
#include "engine/ads/ads.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace shell {

class GoogleMobileAdsScript : public eng::Behaviour {
public:
    // Shared by every instance and kept when its scene goes, so a later scene reuses it.
    inline static eng::Ref<eng::ads::BannerView> bannerView;
    eng::Ref<eng::ads::BannerView> tempBannerView;
    eng::Ref<eng::ads::Interstitial> interstitial;
    eng::Ref<eng::ads::RewardedVideo> rewardBasedVideo;
    float deltaTime = 0;
    std::string outputMessage;
    // Set at the end of the start step.
    inline static eng::Ref<GoogleMobileAdsScript> instance;
    eng::ads::AdPosition bannerPosition = eng::ads::AdPosition::Bottom;

    // Ad unit ids; empty ones fall back to the test units of the settings. Filled from the
    // settings when the facade is created, unless the scene set them.
    std::string Admob_Banner_ANDROID_ID;
    std::string Admob_Interstitial_ANDROID_ID;
    std::string Admob_Reward_ANDROID_ID;
    std::string Admob_Banner_IOS_ID;
    std::string Admob_Interstitial_IOS_ID;
    std::string Admob_Reward_IOS_ID;

    bool showGUI = false;     // a diagnostic overlay with the frame rate
    bool showBanner = false;  // whether the banner shows when the facade starts
    std::function<void()> rewardVideoAction;
    bool vertical = true;
    bool isUpdate = false;

    void ShowInterstitial();
    bool CheckRewardBasedVideo() const;
    // Remembers the action and shows the video when one is loaded; otherwise nothing.
    void ShowRewardBasedVideo(std::function<void()> action);
    void VisbileBanner(bool visible);
    void RequestVideo();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    eng::ads::AdRequest CreateAdRequest() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    std::string unitId(const std::string& field, const char* testKey) const;
    void BuildDiagnostics();

    // The showing the remembered action belongs to, and the frame its reward arrived in.
    std::uint64_t actionShowing_ = 0;
    long rewardFrame_ = -1;
    int closedListener_ = 0;
    int rewardedListener_ = 0;
    eng::Ref<eng::GameObject> diagnostics_;
};

}  // namespace shell
