// The ball game's ads facade.
#include "shell/admob_controller.h"

#include <cmath>
#include <string>

#include "common/protected_prefs.h"
#include "engine/ads/ad_service.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace shell {

namespace {

// Requests, shows and reloads the banner, interstitial and rewarded ads, and logs their events.
// onCreate publishes the instance, binds the shared rewarded video and registers the interstitial
// as the ad service's outlet; onStart then reads the consent value, sends the first requests and
// starts the banner loop. Banner and interstitial are replaced on each request, while the rewarded
// video outlives this object, so its listener ids are kept for removal. Callbacks hold a tracked
// reference and test it, because an ad event may arrive after the facade is gone.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Whole amounts print without a fraction.
std::string amountText(double amount) {
    // 10.0 prints as "10" and 2.5 as "2.500000". The finite and 1e15 checks keep the cast within
    // the range of long long, outside which its result is undefined.
    if (std::isfinite(amount) && amount == std::floor(amount) && std::fabs(amount) < 1e15)
        return std::to_string(static_cast<long long>(amount));
    return std::to_string(amount);
}

}  // namespace

void AdmobController::isBannerVisible(bool value) {
    // Stored before the signal is raised, so a listener that calls isBannerVisible() reads the new
    // value. The signal goes out even when the value has not changed.
    _isBannerVisible = value;
    onBannerChanged.emit(value);
}

void AdmobController::onCreate() {
    instance = this;
    auto& ads = eng::ads::AdService::of(engine());
    // Bound here rather than at start, so payout behaviours that start first still find it.
    rewardBasedVideo = ads.rewardedVideo();
    eng::Ref<AdmobController> self(this);
    // The outlet gets the owner, a way to show an interstitial and a way to request one. Once the
    // facade is gone, showing answers false and requesting does nothing.
    ads.outlet({self, [self] { return self && self->ShowInterstitial(); },
                [self] {
                    if (self) self->RequestInterstitial();
                }});
}

void AdmobController::onStart() {
    // Must be read before the requests below, since CreateAdRequest copies npaValue into each of
    // them.
    npaValue = engine().prefs().getInt("npa", 0);
    engine().log().info("npa = " + std::to_string(npaValue));
    // A stored 1 skips the banner and the interstitial, but the rewarded video is still requested.
    // The banner loop also starts, and does nothing while bannerView is empty.
    if (common::CProtectedPrefs::GetInt(engine().prefs(), "remove_ads", 0) != 1) {
        RequestBanner();
        RequestInterstitial();
    }
    // Listening starts before the request, so the events of that load are heard.
    ListenToRewarded();
    RequestRewardBasedVideo();
    startRoutine(KeepBannerTrying());
}

void AdmobController::onDestroy() {
    // The gate must not reach a facade on its way out.
    if (auto* ads = eng::ads::AdService::find(engine())) {
        const auto* outlet = ads->outlet();
        // A facade created later may have registered its own outlet by now, so it is cleared only
        // while this object still owns it.
        if (outlet && outlet->owner.get() == this) ads->outlet({});
    }
    // The banner and interstitial are this facade's; the rewarded video is shared.
    if (bannerView) bannerView->destroy();
    if (interstitial) interstitial->destroy();
    if (rewardBasedVideo) {
        auto& video = *rewardBasedVideo;
        const RewardedListeners& l = rewardedListeners_;
        video.loaded.unsubscribe(l.loaded);
        video.failedToLoad.unsubscribe(l.failed);
        video.opening.unsubscribe(l.opening);
        video.started.unsubscribe(l.started);
        video.closed.unsubscribe(l.closed);
        video.rewarded.unsubscribe(l.rewarded);
        video.leftApplication.unsubscribe(l.left);
    }
    rewardedListeners_ = {};
}

// Stores the id of each subscription in rewardedListeners_, which onDestroy needs to detach
// exactly these listeners from the shared video.
void AdmobController::ListenToRewarded() {
    if (!rewardBasedVideo) return;
    auto& video = *rewardBasedVideo;
    eng::Ref<AdmobController> self(this);
    auto log = [self](std::string line) {
        if (self) self->engine().log().info(std::move(line));
    };
    RewardedListeners& l = rewardedListeners_;
    l.loaded =
        video.loaded.subscribe([log] { log("HandleRewardBasedVideoLoaded event received"); });
    l.failed = video.failedToLoad.subscribe([log](const std::string& m) {
        log("HandleRewardBasedVideoFailedToLoad event received with message: " + m);
    });
    l.opening =
        video.opening.subscribe([log] { log("HandleRewardBasedVideoOpened event received"); });
    l.started =
        video.started.subscribe([log] { log("HandleRewardBasedVideoStarted event received"); });
    l.closed = video.closed.subscribe([self, log] {
        if (!self) return;
        // Closing the video loads the next one at once, so a later ShowRewardBasedVideo can find
        // it ready.
        self->RequestRewardBasedVideo();
        log("HandleRewardBasedVideoClosed event received");
    });
    l.rewarded = video.rewarded.subscribe([log](const eng::ads::Reward& r) {
        log("HandleRewardBasedVideoRewarded event received for " + amountText(r.amount) + " " +
            r.type);
    });
    l.left = video.leftApplication.subscribe(
        [log] { log("HandleRewardBasedVideoLeftApplication event received"); });
}

// Built anew for each load, so a request carries the npaValue held at that moment.
eng::ads::AdRequest AdmobController::CreateAdRequest() const {
    return eng::ads::AdRequest::Builder()
        .addExtra("npa", std::to_string(npaValue))
        .addTestDevice("SIMULATOR")
        .addTestDevice(engine().settings().getString("ad_test_device_id"))
        .addKeyword("game")
        .tagForChildDirectedTreatment(false)
        .addExtra("color_bg", "9B30FF")
        .build();
}

void AdmobController::RequestBanner() {
    auto& ads = eng::ads::AdService::of(engine());
    // The old banner is destroyed before its reference is replaced; afterwards nothing here could
    // reach it.
    if (bannerView) bannerView->destroy();
    bannerView = ads.createBanner(trimmed(engine().settings().getString("ad_banner_id")),
                                  eng::ads::AdSize::Banner, eng::ads::AdPosition::Bottom);
    auto& banner = *bannerView;
    eng::Ref<AdmobController> self(this);
    banner.loaded.subscribe([self] {
        if (!self) return;
        // A successful load is what marks the banner visible, and that also stops the retries in
        // IUpdate.
        self->isBannerVisible(true);
        self->engine().log().info("HandleAdLoaded event received");
    });
    banner.failedToLoad.subscribe([self](const std::string& m) {
        if (self)
            self->engine().log().info("HandleFailedToReceiveAd event received with message: " + m);
    });
    banner.opening.subscribe([self] {
        if (self) self->engine().log().info("HandleAdOpened event received");
    });
    banner.closed.subscribe([self] {
        if (self) self->engine().log().info("HandleAdClosed event received");
    });
    banner.leftApplication.subscribe([self] {
        if (self) self->engine().log().info("HandleAdLeftApplication event received");
    });
    // Loading comes last, after the listeners are attached, so even an immediate answer reaches
    // them.
    banner.loadAd(CreateAdRequest());
}

void AdmobController::RequestInterstitial() {
    auto& ads = eng::ads::AdService::of(engine());
    // As with the banner, the previous ad is released before the new one takes its place.
    if (interstitial) interstitial->destroy();
    interstitial =
        ads.createInterstitial(trimmed(engine().settings().getString("ad_interstitial_id")));
    auto& ad = *interstitial;
    eng::Ref<AdmobController> self(this);
    ad.loaded.subscribe([self] {
        if (self) self->engine().log().info("HandleInterstitialLoaded event received");
    });
    ad.failedToLoad.subscribe([self](const std::string& m) {
        if (self)
            self->engine().log().info(
                "HandleInterstitialFailedToLoad event received with message: " + m);
    });
    ad.opening.subscribe([self] {
        if (self) self->engine().log().info("HandleInterstitialOpened event received");
    });
    ad.closed.subscribe([self] {
        if (!self) return;
        self->engine().log().info("HandleInterstitialClosed event received");
        // A closed interstitial is replaced by a fresh one, which ShowInterstitial can use once it
        // has loaded.
        self->RequestInterstitial();
    });
    ad.leftApplication.subscribe([self] {
        if (self) self->engine().log().info("HandleInterstitialLeftApplication event received");
    });
    ad.loadAd(CreateAdRequest());
}

void AdmobController::RequestRewardBasedVideo() {
    if (!rewardBasedVideo) return;
    // Loads the same shared object again instead of making a new one, so the listeners attached at
    // start stay valid.
    rewardBasedVideo->loadAd(CreateAdRequest(),
                             trimmed(engine().settings().getString("ad_rewarded_id")));
}

bool AdmobController::ShowInterstitial() {
    // An ad that is still loading counts as none: the caller gets false at once and nothing is
    // queued for later.
    if (!interstitial || !interstitial->isLoaded()) return false;
    interstitial->show();
    return true;
}

void AdmobController::ShowBanner() {
    if (bannerView) bannerView->show();
}

void AdmobController::HideBanner() {
    // Hides the view but leaves the visible flag and onBannerChanged alone, so a loaded banner
    // that is hidden is not requested again by IUpdate.
    if (bannerView) bannerView->hide();
}

void AdmobController::ShowRewardBasedVideo() {
    if (rewardBasedVideo && rewardBasedVideo->isLoaded())
        rewardBasedVideo->show();
    else
        engine().log().info("Reward based video ad is not ready yet");
}

void AdmobController::IUpdate() {
    // Being offline rearms the retry. Once back online, the first pass sends one load and sets the
    // flag, and later passes send no more until the connection drops again.
    if (!eng::ads::AdService::of(engine()).online()) {
        retryLoadingBanner = false;
        return;
    }
    if (!isBannerVisible() && !retryLoadingBanner && bannerView) {
        retryLoadingBanner = true;
        bannerView->loadAd(CreateAdRequest());
    }
}

eng::Routine AdmobController::KeepBannerTrying() {
    // Gives the first banner request ten seconds to answer before a retry is possible; after that
    // the state is polled twice a second.
    co_await eng::WaitSeconds{10};
    while (true) {
        IUpdate();
        co_await eng::WaitSeconds{0.5f};
    }
}

}  // namespace shell
