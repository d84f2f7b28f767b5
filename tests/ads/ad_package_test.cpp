// The ad package: loads finish on the worker and reach the main thread a frame later; forced
// fills and failures; the placeholders the player closes; one reward per showing; shutdown.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/ads/ads.h"
#include "engine/ads/placeholder.h"
#include "tests/ads/ads_fixture.h"

namespace {

using eng::ads::AdEvent;
using eng::ads::AdService;
using Kind = AdEvent::Kind;

// Drives the ad service through a test harness: a test asks for a load, lets the worker answer,
// then steps frames so that the answer arrives as signals. settle() stands between loadAd and show
// because a show without a finished load does nothing. The rewarded tests add a record of payments
// and closes. Two tests build their own harness, one to destroy it with a load pending and one to
// count frames.
struct AdPackageTest : adstest::AdsFixture {
    void SetUp() override {
        h.load("S", [](eng::Scene&) {});
    }
};

TEST_F(AdPackageTest, LoadResultArrivesOnTheMainThreadInALaterFrame) {
    auto ad = ads.createInterstitial("unit");
    std::vector<std::thread::id> seenOn;
    ad->loaded.subscribe([&] { seenOn.push_back(std::this_thread::get_id()); });
    ad->loadAd({});

    ads.waitForLoads();  // the worker is done, but nothing reaches the game outside a frame
    EXPECT_TRUE(seenOn.empty());
    EXPECT_FALSE(ad->isLoaded());

    h.step();
    ASSERT_EQ(seenOn.size(), 1u);
    // The test thread runs the frames, so equal ids show that the handler did not run on the
    // worker.
    EXPECT_EQ(seenOn[0], std::this_thread::get_id());
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdPackageTest, AnEventOfThisFrameWaitsForTheNext) {
    auto ad = ads.createInterstitial("unit");
    int loads = 0;
    ad->loaded.subscribe([&] { ++loads; });
    // The event is made by hand, with no loadAd, so the one count can come from nothing else.
    // postFromFrame must hold it back from the drain that follows in the same frame.
    ads.postFromFrame(AdEvent::of(ad->id(), Kind::Loaded));
    ads.drain();  // as if the worker had answered before this frame's drain
    EXPECT_EQ(loads, 0);
    h.step();
    EXPECT_EQ(loads, 1);
}

TEST_F(AdPackageTest, ForcedFillModesDecideTheOutcome) {
    struct Case {
        AdService::Fill fill;
        double rate;
        std::string unit;
        bool loaded;
        std::string message;
    };
    // The rates of the first two cases argue against the expected result, which shows that Always
    // and Never ignore them: 0.0 still loads and 1.0 still fails. An empty unit id fails even with
    // Always.
    const Case cases[] = {
        {AdService::Fill::Always, 0.0, "unit", true, ""},
        {AdService::Fill::Never, 1.0, "unit", false, "No fill"},
        {AdService::Fill::ByRate, 1.0, "unit", true, ""},
        {AdService::Fill::ByRate, 0.0, "unit", false, "No fill"},
        {AdService::Fill::Always, 1.0, "", false, "Invalid request: no ad unit id"},
    };
    for (const Case& c : cases) {
        ads.fill(c.fill);
        ads.fillRate(c.rate);
        auto ad = ads.createInterstitial(c.unit);
        // Differs from the expected messages, so a load that succeeds can be seen to have reported
        // nothing.
        std::string failure = "(none)";
        ad->failedToLoad.subscribe([&](const std::string& m) { failure = m; });
        ad->loadAd({});
        settle();
        EXPECT_EQ(ad->isLoaded(), c.loaded) << c.message;
        EXPECT_EQ(failure, c.loaded ? "(none)" : c.message);
    }
}

TEST_F(AdPackageTest, OfflineLoadsFail) {
    ads.online(false);
    auto ad = ads.createBanner("unit", eng::ads::AdSize::Banner, eng::ads::AdPosition::Bottom);
    std::string failure;
    ad->failedToLoad.subscribe([&](const std::string& m) { failure = m; });
    ad->loadAd({});
    settle();
    EXPECT_EQ(failure, "Network error");
    EXPECT_FALSE(ad->visible());
}

TEST_F(AdPackageTest, LoadsNeverBlockAFrame) {
    // Three frames of 1/60 s are 0.05 s, far short of the delay, so the load is still pending.
    ads.loadDelay(30);
    auto ad = ads.createInterstitial("unit");
    ad->loadAd({});
    h.step(3);  // would take half a minute if a frame waited for the load
    EXPECT_EQ(ads.loadsInFlight(), 1u);
    EXPECT_FALSE(ad->isLoaded());
}

TEST(AdShutdown, LoadsInFlightAreDroppedAndTheWorkerJoined) {
    // Declared outside the block because the handler refers to it and it is read after the engine
    // is gone.
    int loads = 0;
    {
        test::Harness h;
        auto& ads = AdService::of(*h.engine);
        ads.loadDelay(3600);
        auto ad = ads.createInterstitial("unit");
        ad->loaded.subscribe([&] { ++loads; });
        ad->loadAd({});
        h.step();
    }  // the engine goes with an hour-long load pending: this must return at once
    EXPECT_EQ(loads, 0);
}

TEST_F(AdPackageTest, EventsOfADestroyedAdAreDropped) {
    auto ad = ads.createInterstitial("unit");
    int loads = 0;
    ad->loaded.subscribe([&] { ++loads; });
    ad->loadAd({});
    // The load has finished by now and its event is waiting, so destroy() comes between the answer
    // and its delivery.
    ads.waitForLoads();
    ad->destroy();
    h.step();
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(ad);  // the handle reads empty once the ad is gone
}

TEST_F(AdPackageTest, InterstitialShowsOnceAndClosesByTheCloseControl) {
    auto ad = ads.createInterstitial("unit");
    std::vector<std::string> events;
    ad->opening.subscribe([&] { events.push_back("opening"); });
    ad->closed.subscribe([&] { events.push_back("closed"); });
    ad->loadAd({});
    settle();

    ad->show();
    EXPECT_FALSE(ad->isLoaded());  // a load is good for one showing
    ASSERT_NE(cover(), nullptr);
    EXPECT_EQ(cover()->get<eng::Canvas>()->sortingOrder(), eng::ads::kCoverSortingOrder);
    ad->show();  // already used: nothing more
    h.step();
    // Comparing the whole list also checks that the second show() added no opening.
    EXPECT_EQ(events, (std::vector<std::string>{"opening"}));

    closeCover();
    h.step();
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(cover(), nullptr);
}

TEST_F(AdPackageTest, ShowWithoutALoadDoesNothing) {
    auto ad = ads.createInterstitial("unit");
    ad->show();
    ads.rewardedVideo().show();
    h.step();
    EXPECT_EQ(cover(), nullptr);
}

struct RewardedPackageTest : AdPackageTest {
    // Base classes are built first, so ads exists when this reference is bound.
    eng::ads::RewardedVideo& video = ads.rewardedVideo();
    std::vector<std::uint64_t> paid;
    int closes = 0;

    void SetUp() override {
        AdPackageTest::SetUp();
        ads.rewardSeconds(3);
        // The showing number is kept, not just a count, so a test can tell which showing was paid.
        video.rewarded.subscribe([&](const eng::ads::Reward& r) { paid.push_back(r.showing); });
        video.closed.subscribe([&] { ++closes; });
    }
    void loadAndShow() {
        video.loadAd({}, "unit");
        settle();
        video.show();
        h.step();
    }
    // Queues an event with a chosen showing number, without the player taking part.
    void post(Kind kind, std::uint64_t showing) {
        AdEvent e = AdEvent::of(video.id(), kind);
        e.reward.showing = showing;
        ads.post(e);
    }
};

TEST_F(RewardedPackageTest, WatchedToTheEndPaysOnceThenCloses) {
    loadAndShow();
    h.advance(2.9f);
    EXPECT_TRUE(paid.empty());
    // 2.9 s is short of the 3 s set in SetUp, and 2.9 + 0.2 = 3.1 is past it. The extra frame lets
    // the reward reach the handler.
    h.advance(0.2f);
    h.step();
    EXPECT_EQ(paid, (std::vector<std::uint64_t>{1}));
    closeCover();
    h.step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(video.closedEarly());
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(RewardedPackageTest, ClosedEarlyPaysNothing) {
    loadAndShow();
    h.advance(1);
    closeCover();
    // 1 + 5 = 6 s is well past the 3 s mark, so a reward timer left running after the close would
    // show here.
    h.advance(5);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(video.closedEarly());
}

TEST_F(RewardedPackageTest, DuplicateLateAndForgedRewardsAreDropped) {
    loadAndShow();
    h.advance(3.1f);
    closeCover();
    h.step();
    ASSERT_EQ(paid, (std::vector<std::uint64_t>{1}));

    post(Kind::Rewarded, 1);  // the same showing again, after its close
    post(Kind::Rewarded, 1);
    post(Kind::Rewarded, 2);  // a showing that never happened
    // The first showing has number 1, so 0 belongs to none.
    post(Kind::Rewarded, 0);
    h.step();
    EXPECT_EQ(paid, (std::vector<std::uint64_t>{1}));

    // A reward of the first showing arriving during the second still counts once, for the first.
    loadAndShow();
    // The number dropped above is good now that the second showing has begun. The earlier refusal
    // did not use it up, and an event that arrives before the 3 s are over is still paid.
    post(Kind::Rewarded, 2);
    h.step();
    EXPECT_EQ(paid, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(AdPackageTest, BannerStripShowsWhenLoadedAndFollowsShowAndHide) {
    auto banner = ads.createBanner("unit", eng::ads::AdSize::Banner, eng::ads::AdPosition::Bottom);
    banner->loadAd({});
    // The load was asked for but its answer has not been delivered; once it is, the strip appears
    // without a show() call.
    EXPECT_FALSE(banner->visible());
    settle();
    ASSERT_TRUE(banner->visible());
    h.step();
    const eng::Rect strip = banner->strip()->find("Strip")->rect()->canvasRect();
    EXPECT_FLOAT_EQ(strip.y, 0);  // along the bottom edge
    banner->hide();
    EXPECT_FALSE(banner->visible());
    banner->show();
    EXPECT_TRUE(banner->visible());
    banner->destroy();
    h.step();
    // The strip is looked for in the engine's kept scene, outside S, so it goes by destroy() and
    // not by a scene change.
    EXPECT_EQ(engine().keptScene().find("AdBanner"), nullptr);
}

TEST_F(AdPackageTest, RequestsCarryWhatTheBuilderWasGiven) {
    const auto r = eng::ads::AdRequest::Builder()
                       .addExtra("npa", "1")
                       .addKeyword("game")
                       .addTestDevice("SIMULATOR")
                       .gender(1)
                       .birthday({1985, 1, 1})
                       .tagForChildDirectedTreatment(false)
                       .build();
    EXPECT_EQ(r.extra("npa"), "1");
    // A key that was never added reads as an empty string.
    EXPECT_EQ(r.extra("absent"), "");
    EXPECT_TRUE(r.hasKeyword("game"));
    EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR"}));
    EXPECT_EQ(r.gender, eng::ads::AdRequest::Gender::Male);
    EXPECT_EQ(r.birthday, (eng::ads::Date{1985, 1, 1}));
    EXPECT_EQ(r.childDirected, false);
}

}  // namespace

namespace {

// What a behaviour under the ads sees of the input and of game time.
struct Watcher final : eng::Behaviour {
    int presses = 0, releases = 0, backs = 0;
    void onUpdate() override {
        const eng::Input& in = engine().input();
        // A bool adds 0 or 1, so these count frames with the event.
        presses += in.pointerPressed();
        releases += in.pointerReleased();
        backs += in.keyPressed(eng::Key::Escape);
    }
};

TEST_F(AdPackageTest, AFullScreenAdTakesEveryInputAndHoldsGameTimeUntilItCloses) {
    auto& watcher = h.scene().create("Watcher").add<Watcher>();
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    auto interstitial = ads.createInterstitial("unit");
    const Case cases[] = {
        {"interstitial",
         [&] {
             interstitial->loadAd({});
             settle();
             interstitial->show();
         }},
        {"rewarded video",
         [&] {
             // Half a second, so the one-second advance below takes the video past its reward
             // point before the close.
             ads.rewardSeconds(0.5f);
             ads.rewardedVideo().loadAd({}, "unit");
             settle();
             ads.rewardedVideo().show();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A press held when the ad comes up ends there, so nothing under it drags on.
        h.press({100, 100});
        // Cleared after the press, so the counts below begin with the pointer held down.
        watcher.presses = watcher.releases = watcher.backs = 0;
        c.show();
        h.step();
        // This release comes from the ad. The real one that follows must not add a second, which
        // is why 1 is expected again further down.
        EXPECT_EQ(watcher.releases, 1);
        h.release({100, 100});
        const double before = engine().time().time();
        h.press({270, 300});
        h.move({300, 300});
        h.release({300, 300});
        h.key(eng::Key::Escape);
        h.advance(1);
        EXPECT_EQ(watcher.presses, 0);
        EXPECT_EQ(watcher.releases, 1);
        EXPECT_EQ(watcher.backs, 0);
        // Compared exactly: not even one frame of game time may pass under the ad.
        EXPECT_EQ(engine().time().time(), before);  // a real ad pauses the app

        closeCover();  // the cover's own control still takes its tap
        h.step();
        EXPECT_EQ(cover(), nullptr);
        h.press({270, 300});
        h.release({270, 300});
        h.key(eng::Key::Escape);
        EXPECT_EQ(watcher.presses, 1);
        // One release from the ad's arrival and one from this tap; the counters are not cleared in
        // between.
        EXPECT_EQ(watcher.releases, 2);
        EXPECT_EQ(watcher.backs, 1);
        EXPECT_GT(engine().time().time(), before);
    }
}

TEST(AdsOnTheEngineClock, LoadsFinishAfterTheDelayInFramesWhateverTheWallClock) {
    test::Harness h;  // the harness puts loads on the engine's clock
    h.load("S", [](eng::Scene&) {});
    auto& ads = AdService::of(*h.engine);
    ads.loadDelay(1);
    ads.fill(AdService::Fill::Always);
    auto ad = ads.createInterstitial("unit");
    std::vector<long> loadedAt;
    ad->loaded.subscribe([&] { loadedAt.push_back(h.engine->time().frameCount()); });
    ad->loadAd({});
    const long asked = h.engine->time().frameCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // a wall-clock second is nothing
    // 59 frames of 1/60 s fall just short of the 1 s delay. Three more make 62, which leaves room
    // for the answer to be delivered shortly after it is due.
    h.step(59);
    EXPECT_TRUE(loadedAt.empty());
    h.step(3);
    ASSERT_EQ(loadedAt.size(), 1u);
    EXPECT_GE(loadedAt[0], asked + 60);  // due after 60 frames of 1/60 s
}

}  // namespace
