// The ads facade of the ball game and the shell: banner, interstitials and rewarded videos.
#pragma once

#include "engine/ads/ad_request.h"
#include "engine/ads/ads.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"

namespace shell {

class AdmobController : public eng::Behaviour {
public:
    eng::Ref<eng::ads::BannerView> bannerView;
    eng::Ref<eng::ads::Interstitial> interstitial;
    eng::Ref<eng::ads::RewardedVideo> rewardBasedVideo;
    bool retryLoadingBanner = false;
    eng::Signal<bool> onBannerChanged;
    int npaValue = 0;  // the consent choice sent with every request

    // The live facade: the one created last.
    inline static eng::Ref<AdmobController> instance;

    bool isBannerVisible() const { return _isBannerVisible; }
    // Stores the value and raises onBannerChanged with it.
    void isBannerVisible(bool value);

    // Shows a loaded interstitial and answers true; false when there is none.
    bool ShowInterstitial();
    void RequestInterstitial();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestRewardBasedVideo();
    void ShowRewardBasedVideo();
    eng::ads::AdRequest CreateAdRequest() const;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void ListenToRewarded();
    // Tries the banner again when the network comes back, until one is visible.
    void IUpdate();
    eng::Routine KeepBannerTrying();

    bool _isBannerVisible = false;
    // Ids of this facade's listeners on the shared rewarded video (0: none).
    struct RewardedListeners {
        int loaded = 0, failed = 0, opening = 0, started = 0, closed = 0, rewarded = 0, left = 0;
    } rewardedListeners_;
};

}  // namespace shell
