// The ball game's rewarded widgets: the button, the payout and the group with its cool-down.
#include <gtest/gtest.h>

#include "common/c_utils.h"
#include "common/protected_prefs.h"
#include "engine/ui/button.h"
#include "shell/admob_controller.h"
#include "shell/currency_controller.h"
#include "shell/rewarded_video_button.h"
#include "shell/timer_text.h"
#include "tests/ads/ads_fixture.h"

namespace {

// Plays the rewarded path of the ball game from the tap to the coins. build() puts the toast, the
// ads facade, the payout component and the button into one scene, with the group and its clock on
// request, then starts them and delivers the loads. A tap opens the cover, and watchToTheEnd()
// waits past the reward, closes it and lets the reload finish. The payout stamps a time that the
// button and the group both use for the cool-down. Stored times and the fill mode have to be set
// before build() when a test wants the widgets to start with them.
struct RewardedWidgetsTest : adstest::AdsFixture {
    int sounds = 0;
    shell::RewardedVideoButton* button = nullptr;
    shell::RewardedVideoGroup* group = nullptr;
    eng::GameObject* buttonGroup = nullptr;
    eng::GameObject* textGroup = nullptr;
    shell::TimerText* timer = nullptr;
    eng::Text* toast = nullptr;

    RewardedWidgetsTest() {
        // One second keeps the tests short; waits are written in terms of rewardSeconds() and
        // follow it.
        ads.rewardSeconds(1);
        // The wall clock moves with the frames, so cool-downs and countdowns agree.
        ads.clock([this] { return adstest::kStart + engine().time().unscaledTime(); });
    }
    int period() { return h.settings.getInt("rewarded_period_seconds"); }
    // The latest message asked of the toast, shown or waiting its turn.
    std::string lastToast() {
        auto& queue = common::Toast::instance->queue;
        // A message asked for while another is showing waits in the queue, so the label alone
        // would give the older one.
        return queue.empty() ? toast->text() : queue.back().msg;
    }

    void build(bool withGroup = false) {
        h.load("Ball", [this, withGroup](eng::Scene& s) {
            toast = &addToast(s);
            s.create("ads").add<shell::AdmobController>();
            s.create("payout").add<shell::RewardedVideoCallBack>();
            auto& canvas = s.create("canvas");
            canvas.add<eng::RectTransform>();
            canvas.add<eng::Canvas>();
            auto& b = s.create("watch", &canvas);
            b.add<eng::RectTransform>();
            b.add<eng::Image>();
            b.add<eng::Button>();
            button = &b.add<shell::RewardedVideoButton>();
            // Counts taps, including those that end in the wait message.
            button->buttonSound = [this] { ++sounds; };
            if (!withGroup) return;
            auto& g = s.create("group");
            buttonGroup = &s.create("buttons", &g);
            textGroup = &s.create("clock", &g);
            textGroup->add<eng::RectTransform>();
            textGroup->add<eng::Text>();
            timer = &textGroup->add<shell::TimerText>();
            // The clock starts hidden, and it is the group that decides which of its two children
            // to show.
            textGroup->setActive(false);
            group = &g.add<shell::RewardedVideoGroup>();
            // Set before the step below, in which the group starts and needs its parts.
            group->buttonGroup = *buttonGroup;
            group->textGroup = *textGroup;
            group->timerText = *timer;
        });
        h.step();
        settle();
    }
    void watchToTheEnd() {
        // 1 + 0.2 s: the reward comes before the close, so this counts as watched.
        h.advance(ads.rewardSeconds() + 0.2f);
        closeCover();
        settle(2);  // the close is handed over, and the reload it asks for
        settle();
    }
};

TEST_F(RewardedWidgetsTest, WatchedVideoPaysCoinsOnceAndStartsTheCoolDown) {
    build();
    ASSERT_TRUE(button->IsAvailableToShow());
    h.click(button->gameObject());
    ASSERT_NE(cover(), nullptr);
    EXPECT_EQ(sounds, 1);
    watchToTheEnd();
    const int amount = h.settings.getInt("rewarded_video_amount");
    // A new install holds 10, and the payout comes on top; the amount is read from the settings so
    // the test follows them.
    EXPECT_EQ(shell::CurrencyController::GetBalance(engine()), 10 + amount);
    EXPECT_EQ(lastToast(), "You've received " + std::to_string(amount) + " coins");
    // An action that never happened reads as 0, so anything above it means the payout was stamped.
    EXPECT_GT(common::CUtils::GetActionTime(engine(), "rewarded_video"), 0);

    // Cooling down: a video is loaded again, but the button only says to wait.
    ASSERT_TRUE(button->IsAdAvailable());
    // The two conditions are separate: a video is loaded, yet the cool-down alone blocks the
    // button.
    EXPECT_FALSE(button->IsActionAvailable());
    h.click(button->gameObject());
    EXPECT_EQ(cover(), nullptr);
    EXPECT_EQ(lastToast(), "Ad is not available now, please wait..");
    EXPECT_EQ(shell::CurrencyController::GetBalance(engine()), 10 + amount);
}

TEST_F(RewardedWidgetsTest, NoVideoLoadedShowsTheWaitMessage) {
    ads.fill(eng::ads::AdService::Fill::Never);
    build();
    button->OnClick();
    EXPECT_EQ(cover(), nullptr);
    EXPECT_EQ(lastToast(), "Ad is not available now, please wait..");
    // The sound belongs to the tap, not to the video, and plays even when the tap is refused.
    EXPECT_EQ(sounds, 1);
}

TEST_F(RewardedWidgetsTest, RapidTapsShowOneVideoAndPayOnce) {
    build();
    // Called directly, so no frame runs between the taps.
    button->OnClick();
    button->OnClick();
    button->OnClick();
    watchToTheEnd();
    EXPECT_EQ(ads.rewardedVideo().showings(), 1u);
    EXPECT_EQ(shell::CurrencyController::GetBalance(engine()),
              10 + h.settings.getInt("rewarded_video_amount"));
}

TEST_F(RewardedWidgetsTest, ClosedEarlyPaysNothing) {
    build();
    button->OnClick();
    h.step();
    closeCover();
    // Three seconds is well past the one-second reward, so a payout that ignored the close would
    // show up here.
    h.advance(3);
    EXPECT_EQ(shell::CurrencyController::GetBalance(engine()), 10);
    EXPECT_EQ(common::CUtils::GetActionTime(engine(), "rewarded_video"), 0);
}

TEST_F(RewardedWidgetsTest, GroupShowsTheButtonWhenAVideoCanBeWatched) {
    build(true);
    // The group looks once a second, and 1.1 s covers one look.
    h.advance(1.1f);
    EXPECT_TRUE(buttonGroup->activeSelf());
    EXPECT_FALSE(textGroup->activeSelf());

    group->OnClick();
    watchToTheEnd();  // paid: the button goes and the full cool-down runs
    EXPECT_FALSE(buttonGroup->activeSelf());
    EXPECT_TRUE(textGroup->activeSelf());
    EXPECT_TRUE(timer->isRunning);
    // Less than a second has passed since the payout, so the clock still stands at the full
    // period.
    EXPECT_EQ(timer->timeValue, period());
}

TEST_F(RewardedWidgetsTest, GroupDuringTheCoolDownCountsDownThenFollowsTheVideo) {
    // The last payout was period - 3 seconds ago.
    common::CProtectedPrefs::SetDouble(*h.prefs, "rewarded_video_time",
                                       adstest::kStart - period() + 3);
    ads.rewardedVideo().loadAd({}, "unit");  // loaded before the group starts
    settle();
    build(true);
    EXPECT_FALSE(buttonGroup->activeSelf());
    EXPECT_TRUE(textGroup->activeSelf());
    // The cool-down ends at kStart + 3, and the frames spent on building use up part of it, so the
    // whole seconds left are 3 or 2.
    EXPECT_LE(timer->timeValue, 3);
    EXPECT_GE(timer->timeValue, 2);

    // The clock completes one second after showing 0, so a start from 3 needs 4 s; 4.2 leaves a
    // margin.
    h.advance(4.2f);  // the countdown ends; a video is loaded, so the button returns
    EXPECT_FALSE(textGroup->activeSelf());
    EXPECT_TRUE(buttonGroup->activeSelf());

    shell::AdmobController::instance->ShowRewardBasedVideo();  // the video goes elsewhere
    h.advance(1.1f);
    EXPECT_FALSE(buttonGroup->activeSelf());  // kept in step once a second
}

TEST_F(RewardedWidgetsTest, GroupWithoutAVideoShowsNeither) {
    ads.fill(eng::ads::AdService::Fill::Never);
    // Even with a payout five seconds old the clock stays hidden, as there is no video to wait
    // for.
    common::CProtectedPrefs::SetDouble(*h.prefs, "rewarded_video_time", adstest::kStart - 5);
    build(true);
    EXPECT_FALSE(buttonGroup->activeSelf());
    EXPECT_FALSE(textGroup->activeSelf());
}

}  // namespace
