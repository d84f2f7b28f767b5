// Ad spacing: action times on a test clock, and the interstitial gate in front of the facade.
#include <gtest/gtest.h>

#include "common/c_utils.h"
#include "common/protected_prefs.h"
#include "tests/ads/ads_fixture.h"

namespace {

// Tests the spacing of ads against a clock the tests set through now. The first group reads and
// writes action times directly; the second registers counting callbacks as the facade and checks
// which calls get through to them. Times are stored in the protected prefs, so a test can also
// look for the key to learn whether a show was recorded.
struct ActionTimeTest : adstest::AdsFixture {};

TEST_F(ActionTimeTest, CurrentTimeComesFromTheClockHook) {
    EXPECT_DOUBLE_EQ(common::CUtils::GetCurrentTime(engine()), adstest::kStart);
    ads.clock(nullptr);  // back to the system clock: some time after 2020
    EXPECT_GT(common::CUtils::GetCurrentTime(engine()), 1.577e9);
}

TEST_F(ActionTimeTest, TimesAndDeltas) {
    EXPECT_EQ(common::CUtils::GetActionTime(engine(), "show_ads"), 0);
    // With no stored time the delta is 0 too, not the whole time since 0.
    EXPECT_EQ(common::CUtils::GetActionDeltaTime(engine(), "show_ads"), 0);  // never happened
    common::CUtils::SetActionTime(engine(), "show_ads");
    EXPECT_DOUBLE_EQ(common::CUtils::GetActionTime(engine(), "show_ads"), adstest::kStart);
    now += 12.5;
    EXPECT_DOUBLE_EQ(common::CUtils::GetActionDeltaTime(engine(), "show_ads"), 12.5);
    EXPECT_TRUE(common::CProtectedPrefs::HasKey(*h.prefs, "show_ads_time"));
}

TEST_F(ActionTimeTest, AvailableOnlyAfterWholeSecondsOfSpacing) {
    EXPECT_TRUE(common::CUtils::IsActionAvailable(engine(), "show_ads", 60, true));
    common::CUtils::SetActionTime(engine(), "show_ads");
    struct Case {
        double after;
        bool available;
    };
    // Offsets count from kStart, not from the case before. 59.99 is refused and 60 passes, so the
    // limit itself is enough; 61.5 would fail if the passing check at 60 had started a new
    // spacing.
    for (Case c : {Case{0, false}, Case{59.99, false}, Case{60, true}, Case{61.5, true}}) {
        now = adstest::kStart + c.after;
        EXPECT_EQ(common::CUtils::IsActionAvailable(engine(), "show_ads", 60, true), c.available)
            << c.after << " s later";
    }
}

TEST_F(ActionTimeTest, NotAvailableFirstTimeStartsTheSpacingNow) {
    // With false, a first check refuses and records the time. The check at 29 s must not record
    // again, or at 30 s only one second would have passed.
    EXPECT_FALSE(common::CUtils::IsActionAvailable(engine(), "A", 30, false));
    EXPECT_DOUBLE_EQ(common::CUtils::GetActionTime(engine(), "A"), adstest::kStart);
    now += 29;
    EXPECT_FALSE(common::CUtils::IsActionAvailable(engine(), "A", 30, false));
    now += 1;
    EXPECT_TRUE(common::CUtils::IsActionAvailable(engine(), "A", 30, false));
}

// The gate in front of a facade that counts what it is asked.
struct GateTest : adstest::AdsFixture {
    int shows = 0;
    int requests = 0;
    bool loaded = true;

    void SetUp() override {
        h.load("S", [this](eng::Scene& s) {
            auto& owner = s.create("facade").add<eng::Behaviour>();
            // The first callback is the show and counts attempts, successful or not; the second
            // counts load requests. They read the fixture when called, so a test can change loaded
            // later.
            ads.outlet({owner,
                        [this] {
                            ++shows;
                            return loaded;
                        },
                        [this] { ++requests; }});
        });
    }
};

TEST_F(GateTest, FirstShowsAtOnceThenOnlyAfterThePeriod) {
    const int period = h.settings.getInt("interstitial_period_seconds");
    // The 10 s step below must fall inside the period.
    ASSERT_GT(period, 10);
    common::CUtils::ShowInterstitialAd(engine());
    EXPECT_EQ(shows, 1);
    EXPECT_DOUBLE_EQ(common::CUtils::GetActionTime(engine(), "show_ads"), adstest::kStart);

    now += 10;  // refused without asking the facade
    common::CUtils::ShowInterstitialAd(engine());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(requests, 0);

    now = adstest::kStart + period;
    common::CUtils::ShowInterstitialAd(engine());
    EXPECT_EQ(shows, 2);
    EXPECT_DOUBLE_EQ(common::CUtils::GetActionTime(engine(), "show_ads"), now);
}

TEST_F(GateTest, NothingLoadedAsksForALoadAndKeepsTheSpacingOpen) {
    loaded = false;
    common::CUtils::ShowInterstitialAd(engine());
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(common::CProtectedPrefs::HasKey(*h.prefs, "show_ads_time"));
    loaded = true;
    now += 1;
    common::CUtils::ShowInterstitialAd(engine());
    // Two attempts, the failed one and this one: a failed show stores no time, so one second later
    // is soon enough.
    EXPECT_EQ(shows, 2);
}

TEST_F(GateTest, RemovedAdsAndAMissingFacadeShowNothing) {
    common::CProtectedPrefs::SetInt(*h.prefs, "remove_ads", 1);
    common::CUtils::ShowInterstitialAd(engine());
    EXPECT_EQ(shows, 0);
    // Removed again so that the second half meets a missing facade and nothing else.
    common::CProtectedPrefs::DeleteKey(*h.prefs, "remove_ads");

    h.load("Empty", [](eng::Scene&) {});  // the facade's owner is gone with its scene
    h.step();
    common::CUtils::ShowInterstitialAd(engine());
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(requests, 0);
}

}  // namespace
