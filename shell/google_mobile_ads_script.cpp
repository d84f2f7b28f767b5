// The block game's ads facade.
#include "shell/google_mobile_ads_script.h"

#include <cmath>

#include "engine/ads/ad_service.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace shell {

namespace {

// Loads and shows a banner, an interstitial and a rewarded video through the engine's ad service.
// onCreate fills in the unit ids, onStart initializes the service, attaches the reward listeners
// and requests all three ads. A reward takes a detour: ShowRewardBasedVideo stores the caller's
// action, the rewarded listener marks it as earned, and onUpdate runs it in a later frame.
// isUpdate, actionShowing_ and rewardFrame_ carry that state between them.
const char* const kTestBanner = "ad_test_banner_id";
const char* const kTestInterstitial = "ad_test_interstitial_id";
const char* const kTestRewarded = "ad_test_rewarded_id";

}  // namespace

void GoogleMobileAdsScript::onCreate() {
    const auto& settings = engine().settings();
    // An id already set on the component wins over the settings file. A field still empty
    // afterwards makes unitId fall back to the test key.
    auto fill = [&](std::string& field, const char* key) {
        if (field.empty()) field = settings.getString(key);
    };
    fill(Admob_Banner_ANDROID_ID, "ad_banner_id");
    fill(Admob_Interstitial_ANDROID_ID, "ad_interstitial_id");
    fill(Admob_Reward_ANDROID_ID, "ad_rewarded_id");
    fill(Admob_Banner_IOS_ID, "ad_banner_id");
    fill(Admob_Interstitial_IOS_ID, "ad_interstitial_id");
    fill(Admob_Reward_IOS_ID, "ad_rewarded_id");
}

void GoogleMobileAdsScript::onStart() {
    auto& ads = eng::ads::AdService::of(engine());
    ads.pauseAppOnBackground(true);
    ads.initialize(engine().settings().getString("ad_app_id"));

    rewardBasedVideo = ads.rewardedVideo();
    eng::Ref<GoogleMobileAdsScript> self(this);
    // Attached before the first load. Both listeners request the next video, so one is being
    // fetched whether or not the player earned the reward.
    closedListener_ = rewardBasedVideo->closed.subscribe([self] {
        if (!self) return;
        self->engine().log().info("Reload Reward Video");
        self->RequestRewardBasedVideo();
    });
    rewardedListener_ = rewardBasedVideo->rewarded.subscribe([self](const eng::ads::Reward& r) {
        if (!self) return;
        self->engine().log().info("HandleRewardBasedVideoRewarded");
        // A reward for an older showing than the remembered action's must not pay for it.
        if (r.showing == self->actionShowing_) {
            self->isUpdate = true;
            self->rewardFrame_ = self->engine().time().frameCount();
        }
        self->RequestRewardBasedVideo();
    });

    // A banner left from an earlier scene is reused, but its visibility is applied again for this
    // one.
    if (!bannerView) RequestBanner();
    VisbileBanner(showBanner);
    RequestRewardBasedVideo();
    RequestInterstitial();
    if (showGUI) BuildDiagnostics();
    instance = this;
}

// Smooths the frame time by moving a tenth of the way to each new value. From 0.020 s, a frame of
// 0.030 s gives 0.021 s, shown as 48 fps. Unscaled time keeps the figure meaningful while the game
// is paused.
void GoogleMobileAdsScript::onUpdate() {
    deltaTime += (engine().time().unscaledDeltaTime() - deltaTime) * 0.1f;
    if (diagnostics_) {
        if (auto* text = diagnostics_->getInChildren<eng::Text>()) {
            const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.f;
            text->text(std::to_string(static_cast<int>(std::lround(fps))) + " fps");
        }
    }
    // The reward reaches the game in a frame after the one that reported it, and once.
    if (isUpdate && engine().time().frameCount() > rewardFrame_) {
        // The action is moved out and the state cleared before the call, because the action may
        // itself show another video and store a new action, which clearing afterwards would wipe.
        // A reward reported in frame 120 is paid in frame 121 at the earliest.
        auto action = std::move(rewardVideoAction);
        rewardVideoAction = nullptr;
        isUpdate = false;
        actionShowing_ = 0;
        if (action) action();
    }
}

void GoogleMobileAdsScript::onDestroy() {
    // The static banner outlives the scene on purpose; the interstitial is this facade's.
    if (interstitial) interstitial->destroy();
    if (rewardBasedVideo) {
        // The listeners sit on an object obtained from the ad service, so they are taken off when
        // this component goes.
        rewardBasedVideo->closed.unsubscribe(closedListener_);
        rewardBasedVideo->rewarded.unsubscribe(rewardedListener_);
    }
}

std::string GoogleMobileAdsScript::unitId(const std::string& field, const char* testKey) const {
    return field.empty() ? engine().settings().getString(testKey) : field;
}

// Shared by the banner and the interstitial, so both go out with the same request data.
eng::ads::AdRequest GoogleMobileAdsScript::CreateAdRequest() const {
    return eng::ads::AdRequest::Builder()
        .addTestDevice("SIMULATOR")
        .addTestDevice(engine().settings().getString("ad_test_device_id"))
        .addKeyword("game")
        .gender(1)
        .birthday({1985, 1, 1})
        .tagForChildDirectedTreatment(false)
        .addExtra("color_bg", "9B30FF")
        .build();
}

void GoogleMobileAdsScript::RequestBanner() {
    if (bannerView) bannerView->destroy();
    bannerPosition = eng::ads::AdPosition::Bottom;
    bannerView = eng::ads::AdService::of(engine()).createBanner(
        unitId(Admob_Banner_ANDROID_ID, kTestBanner), eng::ads::AdSize::Banner, bannerPosition);
    auto& banner = *bannerView;
    // The banner can outlive this component; its handlers then find the reference empty and log
    // nothing.
    eng::Ref<GoogleMobileAdsScript> self(this);
    auto log = [self](std::string line) {
        if (self) self->engine().log().info(std::move(line));
    };
    banner.loaded.subscribe([log] { log("HandleAdLoaded event received"); });
    banner.failedToLoad.subscribe([log](const std::string& m) {
        log("HandleFailedToReceiveAd event received with message: " + m);
    });
    banner.opening.subscribe([log] { log("HandleAdOpened event received"); });
    banner.closed.subscribe([log] { log("HandleAdClosed event received"); });
    banner.leftApplication.subscribe([log] { log("HandleAdLeftApplication event received"); });
    // Comes after the subscriptions, so a result reported during the call still reaches the
    // handlers.
    banner.loadAd(CreateAdRequest());
    tempBannerView = bannerView;
}

// Each request builds a new ad object and destroys the previous one, along with anything it had
// loaded.
void GoogleMobileAdsScript::RequestInterstitial() {
    if (interstitial) interstitial->destroy();
    interstitial = eng::ads::AdService::of(engine()).createInterstitial(
        unitId(Admob_Interstitial_ANDROID_ID, kTestInterstitial));
    auto& ad = *interstitial;
    eng::Ref<GoogleMobileAdsScript> self(this);
    auto log = [self](std::string line) {
        if (self) self->engine().log().info(std::move(line));
    };
    ad.loaded.subscribe([log] { log("HandleInterstitialLoaded event received"); });
    ad.failedToLoad.subscribe([log](const std::string& m) {
        log("HandleInterstitialFailedToLoad event received with message: " + m);
    });
    ad.opening.subscribe([log] { log("HandleInterstitialOpened event received"); });
    ad.closed.subscribe([log] { log("HandleInterstitialClosed event received"); });
    ad.leftApplication.subscribe(
        [log] { log("HandleInterstitialLeftApplication event received"); });
    ad.loadAd(CreateAdRequest());
}

void GoogleMobileAdsScript::RequestRewardBasedVideo() {
    // Fetched on demand, so a request also works before onStart has run.
    if (!rewardBasedVideo) rewardBasedVideo = eng::ads::AdService::of(engine()).rewardedVideo();
    // The rewarded video goes out with a bare request.
    rewardBasedVideo->loadAd(eng::ads::AdRequest{}, unitId(Admob_Reward_ANDROID_ID, kTestRewarded));
}

// Starts both loads afresh; an interstitial that was already loaded is dropped.
void GoogleMobileAdsScript::RequestVideo() {
    RequestInterstitial();
    RequestRewardBasedVideo();
}

void GoogleMobileAdsScript::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        RequestInterstitial();
    } else {
        // A miss only logs and starts no request of its own.
        engine().log().info("Interstitial is not ready yet");
    }
}

bool GoogleMobileAdsScript::CheckRewardBasedVideo() const {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

// With no video loaded the action is neither stored nor called, so callers that must react should
// ask CheckRewardBasedVideo first.
void GoogleMobileAdsScript::ShowRewardBasedVideo(std::function<void()> action) {
    if (!CheckRewardBasedVideo()) return;
    // A reward still waiting for its frame was earned by the previous video: pay it first.
    if (isUpdate) {
        // Paid at once because the single action slot is about to be overwritten.
        auto earned = std::move(rewardVideoAction);
        rewardVideoAction = nullptr;
        isUpdate = false;
        if (earned) earned();
    }
    rewardVideoAction = std::move(action);
    rewardBasedVideo->show();
    // Read after show, so it numbers this showing. If it is 3, a late reward from showing 2 only
    // triggers a reload, while one from showing 3 marks the action as earned.
    actionShowing_ = rewardBasedVideo->showings();
}

void GoogleMobileAdsScript::VisbileBanner(bool visible) {
    if (!bannerView) return;
    if (visible)
        bannerView->show();
    else
        bannerView->hide();
}

// Builds a separate root object in the scene with its own canvas. onUpdate finds the text through
// diagnostics_, which stays empty when showGUI is off, so the label is then skipped.
void GoogleMobileAdsScript::BuildDiagnostics() {
    auto& root = gameObject().scene().create("AdsDiagnostics");
    root.add<eng::RectTransform>();
    root.add<eng::Canvas>().sortingOrder(800);
    auto& label = root.createChild("Fps");
    // Anchor and pivot name the same corner, so the offsets below measure 20 units inwards from it
    // on each axis.
    label.add<eng::RectTransform>().anchor({0, 1}).pivot({0, 1});
    label.rect()->place({20, -20}, {300, 60});
    label.add<eng::Text>("0 fps", 36);
    diagnostics_ = root;
}

}  // namespace shell
