// The block game's ads facade: the shared banner, interstitials, and a reward action that runs
// on the main thread in the frame after the reward, once per watched video.
#include "shell/google_mobile_ads_script.h"

#include <gtest/gtest.h>

#include "tests/ads/ads_fixture.h"

namespace {

using eng::ads::AdEvent;

// Follows the block game's facade from its requests to the reward action. start() loads a scene
// with the facade, adds the test's own reward listener and lets the loads finish. The rewarded
// video belongs to the ad service and the banner is shared through a static, so both carry over
// when start() runs again, while the facade is a new one. The reward listener and the action each
// note the frame they ran in, which is how their order is checked. A full viewing goes through
// showVideo(), time passing, closeCover() and further frames that deliver the close and the
// reload.
struct BlockAdsTest : adstest::AdsFixture {
    std::vector<long> actionFrames;
    std::vector<long> rewardFrames;
    shell::GoogleMobileAdsScript* facade = nullptr;

    void start(const std::string& scene = "Game", bool showBanner = true) {
        h.load(scene, [this, showBanner](eng::Scene& s) {
            facade = &s.create("ads").add<shell::GoogleMobileAdsScript>();
            facade->showBanner = showBanner;
        });
        h.step();
        // The video outlives the scene, so a second start() in one test adds a second listener and
        // each reward would then be noted twice.
        ads.rewardedVideo().rewarded.subscribe(
            [this](const eng::ads::Reward&) { rewardFrames.push_back(frame()); });
        settle();
    }
    long frame() { return engine().time().frameCount(); }
    void showVideo() {
        // This step draws the cover, so that closeCover() can tap it afterwards.
        facade->ShowRewardBasedVideo([this] { actionFrames.push_back(frame()); });
        h.step();
    }
    void postReward(std::uint64_t showing) {
        // Imitates a reward arriving from the ad package. Showings are numbered from 1, and the
        // event is only queued here: it takes a later frame to deliver it.
        AdEvent e = AdEvent::of(ads.rewardedVideo().id(), AdEvent::Kind::Rewarded);
        e.reward.showing = showing;
        ads.post(e);
    }
};

TEST_F(BlockAdsTest, StartRequestsEverythingAndRegisters) {
    start();
    EXPECT_EQ(shell::GoogleMobileAdsScript::instance.get(), facade);
    EXPECT_EQ(ads.appId(), h.settings.getString("ad_app_id"));
    EXPECT_TRUE(ads.pauseAppOnBackground());
    ASSERT_TRUE(shell::GoogleMobileAdsScript::bannerView);
    EXPECT_TRUE(shell::GoogleMobileAdsScript::bannerView->visible());
    EXPECT_TRUE(facade->interstitial->isLoaded());
    EXPECT_TRUE(facade->CheckRewardBasedVideo());

    const eng::ads::AdRequest* r = facade->interstitial->lastRequest();
    EXPECT_EQ(r->extra("npa"), "");  // this facade sends no consent extra
    EXPECT_EQ(r->extra("color_bg"), "9B30FF");
    EXPECT_EQ(r->gender, eng::ads::AdRequest::Gender::Male);
    EXPECT_EQ(r->birthday, (eng::ads::Date{1985, 1, 1}));
    EXPECT_TRUE(r->hasKeyword("game"));
    // The video's request is bare, without the colour and keyword that the interstitial's carries.
    const eng::ads::AdRequest* video = ads.rewardedVideo().lastRequest();
    EXPECT_TRUE(video->extras.empty());
    EXPECT_TRUE(video->keywords.empty());
}

TEST_F(BlockAdsTest, EmptyUnitIdsFallBackToTheTestUnits) {
    h.load("Game", [this](eng::Scene& s) {
        auto& g = s.create("ads");
        g.setActive(false);  // so the ids can be cleared after creation fills them
        facade = &g.add<shell::GoogleMobileAdsScript>();
    });
    // The facade starts in the step below, so ids cleared between here and there are the ones it
    // reads.
    facade->gameObject().setActive(true);
    facade->Admob_Interstitial_ANDROID_ID.clear();
    facade->Admob_Reward_ANDROID_ID.clear();
    h.step();
    EXPECT_EQ(facade->interstitial->unitId(), h.settings.getString("ad_test_interstitial_id"));
    EXPECT_EQ(ads.rewardedVideo().unitId(), h.settings.getString("ad_test_rewarded_id"));
    // The banner's id was not cleared, so it keeps its configured unit.
    EXPECT_EQ(shell::GoogleMobileAdsScript::bannerView->unitId(),
              h.settings.getString("ad_banner_id"));
}

TEST_F(BlockAdsTest, BannerOutlivesItsSceneAndIsReused) {
    start("Game", true);
    const eng::ads::BannerView* banner = shell::GoogleMobileAdsScript::bannerView.get();
    start("Game2", false);
    EXPECT_EQ(shell::GoogleMobileAdsScript::bannerView.get(), banner);
    // Two scenes, one load: the second facade takes over the banner without asking again.
    EXPECT_EQ(banner->loadsRequested(), 1);
    EXPECT_FALSE(banner->visible());  // this scene does not want it shown
    // Shows the banner at run time, although this scene was set up with showBanner off.
    facade->VisbileBanner(true);
    EXPECT_TRUE(banner->visible());
}

TEST_F(BlockAdsTest, InterstitialShowsAndIsReplacedAtOnce) {
    start();
    // By id: the replacement may take the freed ad's address.
    const eng::ads::AdId shown = facade->interstitial->id();
    ads.fill(eng::ads::AdService::Fill::Never);  // the replacement will not fill
    facade->ShowInterstitial();
    EXPECT_NE(cover(), nullptr);
    // The replacement exists as soon as the ad is shown; it does not wait for the close.
    ASSERT_TRUE(facade->interstitial);
    EXPECT_NE(facade->interstitial->id(), shown);
    h.step();
    closeCover();
    h.step();
    EXPECT_EQ(cover(), nullptr);

    facade->ShowInterstitial();  // the replacement has not loaded yet
    EXPECT_TRUE(h.logged("Interstitial is not ready yet"));
    EXPECT_EQ(cover(), nullptr);
}

TEST_F(BlockAdsTest, RewardActionRunsInTheFrameAfterTheRewardAndOnce) {
    // Shortened so that the 1.2 s below pass the reward.
    ads.rewardSeconds(1);
    start();
    showVideo();
    h.advance(1.2f);
    ASSERT_EQ(rewardFrames.size(), 1u);
    // A reward noted in frame 80 must have its action in frame 81: not in the same frame, and not
    // two later.
    EXPECT_EQ(actionFrames, std::vector<long>{rewardFrames[0] + 1});
    EXPECT_TRUE(h.logged("HandleRewardBasedVideoRewarded"));

    postReward(1);  // the same reward again: the package drops it
    h.step(3);
    closeCover();
    h.step(3);
    EXPECT_EQ(actionFrames.size(), 1u);
    EXPECT_TRUE(h.logged("Reload Reward Video"));
    // After the close neither the flag nor the action remains, so a later reward finds nothing to
    // run.
    EXPECT_FALSE(facade->isUpdate);
    EXPECT_FALSE(facade->rewardVideoAction);
}

TEST_F(BlockAdsTest, ClosedEarlyNeverRunsTheAction) {
    start();
    showVideo();
    // Closed before the reward is due; the six seconds that follow give a wrongly kept action time
    // to show itself.
    h.advance(1);
    closeCover();
    h.advance(6);
    EXPECT_TRUE(actionFrames.empty());
    settle();
    ASSERT_TRUE(facade->CheckRewardBasedVideo());  // reloaded after the close
}

TEST_F(BlockAdsTest, LateRewardOfAnEarlierVideoDoesNotPayForTheNextOne) {
    start();
    showVideo();
    closeCover();
    settle(2);  // the close is handed over, and the reload it asks for
    settle();
    int second = 0;
    facade->ShowRewardBasedVideo([&] { ++second; });
    // Fatal because the test means nothing unless a second video is up with its action waiting.
    ASSERT_EQ(ads.rewardedVideo().showings(), 2u);
    h.step();
    // The event names showing 1 while showing 2 is on screen, and that mismatch must keep the
    // second action from running.
    postReward(1);  // the first video's reward turns up now
    h.step(3);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(actionFrames.empty());
}

TEST_F(BlockAdsTest, RapidTapsShowOneVideo) {
    start();
    int granted = 0;
    // All three calls come in one frame, before any step can deliver an event.
    for (int i = 0; i < 3; ++i) facade->ShowRewardBasedVideo([&] { ++granted; });
    h.advance(ads.rewardSeconds() + 0.5f);
    closeCover();
    h.step(2);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(ads.rewardedVideo().showings(), 1u);
}

TEST_F(BlockAdsTest, NoVideoMeansNoShowAndNoAction) {
    ads.fill(eng::ads::AdService::Fill::Never);
    start();
    int granted = 0;
    facade->ShowRewardBasedVideo([&] { ++granted; });
    h.step();
    EXPECT_EQ(cover(), nullptr);
    // The action is not kept when no video can be shown, otherwise the next video's reward would
    // run it.
    EXPECT_FALSE(facade->rewardVideoAction);
    EXPECT_EQ(granted, 0);
}

}  // namespace
