// The ball game's ads facade: start-up requests, what the answers trigger, the banner retry.
#include "shell/admob_controller.h"

#include <gtest/gtest.h>

#include "common/c_utils.h"
#include "common/protected_prefs.h"
#include "tests/ads/ads_fixture.h"

namespace {

using Fill = eng::ads::AdService::Fill;

// Puts the facade into a scene of its own and checks what it requests, what each answer leads to
// and when it asks again. start() builds the scene and runs one frame, which sends the requests;
// settle() then hands the answers over, so a test can look at the state between the two. Fill
// mode, consent and the removed-ads mark have to be in place before start(), because the first
// requests depend on them. The facade pointer is null until start() has run.
struct AdmobControllerTest : adstest::AdsFixture {
    std::vector<bool> bannerChanges;
    shell::AdmobController* facade = nullptr;

    void start() {
        h.load("Ball", [this](eng::Scene& s) {
            facade = &s.create("ads").add<shell::AdmobController>();
            // Subscribed while the scene is built, before the frame that starts the facade, so the
            // first visibility change is caught too.
            facade->onBannerChanged.subscribe([this](bool v) { bannerChanges.push_back(v); });
        });
        h.step();  // the facade starts and asks
    }
};

TEST_F(AdmobControllerTest, StartAsksForEverythingWithTheConsentChoice) {
    h.prefs->setInt("npa", 1);
    start();
    EXPECT_TRUE(h.logged("npa = 1"));
    ASSERT_TRUE(facade->bannerView && facade->interstitial && facade->rewardBasedVideo);
    // The casts give all three pointers one type, which a braced list in a range-for needs to be
    // deduced.
    for (const eng::ads::Ad* ad : {static_cast<eng::ads::Ad*>(facade->bannerView.get()),
                                   static_cast<eng::ads::Ad*>(facade->interstitial.get()),
                                   static_cast<eng::ads::Ad*>(facade->rewardBasedVideo.get())}) {
        const eng::ads::AdRequest* r = ad->lastRequest();
        // Fatal on purpose: the checks below go through r.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->extra("npa"), "1");
        EXPECT_EQ(r->extra("color_bg"), "9B30FF");
        EXPECT_TRUE(r->hasKeyword("game"));
        EXPECT_EQ(r->testDevices, (std::vector<std::string>{
                                      "SIMULATOR", h.settings.getString("ad_test_device_id")}));
        EXPECT_EQ(r->childDirected, false);
    }
    EXPECT_EQ(facade->bannerView->unitId(), h.settings.getString("ad_banner_id"));
    EXPECT_EQ(facade->rewardBasedVideo->unitId(), h.settings.getString("ad_rewarded_id"));

    // Asked for but not yet answered: the banner object exists, yet it counts as visible only once
    // settle() delivers the load.
    EXPECT_FALSE(facade->isBannerVisible());
    settle();
    EXPECT_TRUE(facade->isBannerVisible());
    EXPECT_TRUE(facade->bannerView->visible());
    // A single true means that the load reports one change and that start-up reports no false
    // before it.
    EXPECT_EQ(bannerChanges, std::vector<bool>{true});
    EXPECT_TRUE(h.logged("HandleAdLoaded event received"));
}

TEST_F(AdmobControllerTest, ConsentDefaultsToZeroAndRemovedAdsSkipBannerAndInterstitial) {
    common::CProtectedPrefs::SetInt(*h.prefs, "remove_ads", 1);
    start();
    EXPECT_TRUE(h.logged("npa = 0"));
    EXPECT_FALSE(facade->bannerView);
    EXPECT_FALSE(facade->interstitial);
    // Removing ads leaves the rewarded video alone: it is still requested, and a choice that was
    // never stored goes out as "0".
    EXPECT_EQ(facade->rewardBasedVideo->lastRequest()->extra("npa"), "0");
}

TEST_F(AdmobControllerTest, FailuresAreLoggedAndNotRetried) {
    ads.fill(Fill::Never);
    start();
    settle();
    EXPECT_TRUE(h.logged("HandleFailedToReceiveAd event received with message: No fill"));
    EXPECT_TRUE(h.logged("HandleInterstitialFailedToLoad event received with message: No fill"));
    EXPECT_TRUE(
        h.logged("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
    // Five seconds is shorter than the banner's ten-second wait; the two full-screen ads must
    // still stand at their first load.
    h.advance(5);
    EXPECT_EQ(facade->interstitial->loadsRequested(), 1);
    EXPECT_EQ(facade->rewardBasedVideo->loadsRequested(), 1);
    EXPECT_FALSE(facade->ShowInterstitial());
    facade->ShowRewardBasedVideo();
    EXPECT_TRUE(h.logged("Reward based video ad is not ready yet"));
    EXPECT_EQ(cover(), nullptr);
}

TEST_F(AdmobControllerTest, BannerRetriesOncePerReturnOfTheNetwork) {
    ads.fill(Fill::Never);
    start();
    settle();
    // One reference serves the whole test because a retry loads the same banner again, so its
    // counter runs 1, 2, 3.
    eng::ads::BannerView& banner = *facade->bannerView;
    h.advance(9.5f);
    EXPECT_EQ(banner.loadsRequested(), 1);  // nothing before the first 10 s
    // 9.5 + 0.6 = 10.1 s, just past the wait.
    h.advance(0.6f);
    EXPECT_EQ(banner.loadsRequested(), 2);  // one retry ...
    h.advance(3);
    EXPECT_EQ(banner.loadsRequested(), 2);  // ... and no more while the network stays up

    // Losing the network clears the retry flag, and that is what allows one more retry when the
    // network returns.
    ads.online(false);
    h.advance(0.6f);
    EXPECT_FALSE(facade->retryLoadingBanner);
    // Filling is restored before the network, so the retry this triggers succeeds and the banner
    // appears.
    ads.fill(Fill::Always);
    ads.online(true);
    h.advance(0.6f);
    EXPECT_EQ(banner.loadsRequested(), 3);
    settle();
    EXPECT_TRUE(facade->isBannerVisible());
    ads.online(false);
    h.advance(0.6f);
    ads.online(true);
    h.advance(2);
    EXPECT_EQ(banner.loadsRequested(), 3);  // a visible banner is not loaded again
}

TEST_F(AdmobControllerTest, GateShowsTheFacadesInterstitialWhichReloadsAfterClosing) {
    start();
    settle();
    const eng::ads::Interstitial* first = facade->interstitial.get();
    common::CUtils::ShowInterstitialAd(engine());
    ASSERT_NE(cover(), nullptr);
    // The show is stamped with the wall clock, which has not moved since the test began.
    EXPECT_DOUBLE_EQ(common::CUtils::GetActionTime(engine(), "show_ads"), adstest::kStart);
    // The cover has to be drawn once before closeCover() can tap it.
    h.step();
    closeCover();
    // The close reaches the facade in this frame, and the facade then swaps in a new interstitial.
    h.step();
    EXPECT_TRUE(h.logged("HandleInterstitialClosed event received"));
    EXPECT_NE(facade->interstitial.get(), first);
    settle();
    EXPECT_TRUE(facade->interstitial->isLoaded());

    // Only the wall clock moves: the last show was stamped at kStart, and ten seconds is too short
    // a gap even with an ad loaded.
    now += 10;  // spaced out: the loaded one waits
    common::CUtils::ShowInterstitialAd(engine());
    EXPECT_EQ(cover(), nullptr);
}

TEST_F(AdmobControllerTest, GateWithNothingLoadedAsksTheFacadeForALoad) {
    ads.fill(Fill::Never);
    start();
    settle();
    common::CUtils::ShowInterstitialAd(engine());
    EXPECT_EQ(cover(), nullptr);
    // A second load on the failed object would have counted 2.
    EXPECT_EQ(facade->interstitial->loadsRequested(), 1);  // a fresh object, asked once
    // Nothing was shown, so no time is stamped and this attempt does not hold back the next one.
    EXPECT_FALSE(common::CProtectedPrefs::HasKey(*h.prefs, "show_ads_time"));
}

TEST_F(AdmobControllerTest, LeavingTheSceneTakesTheBannerAlong) {
    start();
    settle();
    // The banner's object sits in the kept scene, which survives a scene change, so it has to be
    // removed explicitly.
    ASSERT_NE(engine().keptScene().find("AdBanner"), nullptr);
    h.load("Other", [](eng::Scene&) {});
    h.step(2);
    EXPECT_EQ(engine().keptScene().find("AdBanner"), nullptr);
    common::CUtils::ShowInterstitialAd(engine());  // no facade now: nothing happens
    EXPECT_EQ(cover(), nullptr);
}

}  // namespace
