// The play scene's header beyond the board's counters: coins for a rewarded video (paid once,
// then a countdown for the cool-down), the pulse that points at it when a hint cannot be paid,
// and the pause button with its replay, which starts the level over.
#include <gtest/gtest.h>

#include <string>

#include "ball/play_pause_button.h"
#include "common/toast.h"
#include "engine/ads/ad_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "shell/currency_controller.h"
#include "shell/dialogs/basic_dialogs.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/dialog_controller.h"
#include "shell/rewarded_video_button.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

using Mode = ball::Level::LevelMode;

// 3 by 3: the middle tile slides down to join the bottom row; the top-left one slides right
// without joining anything.
ball::Level HeaderLevel() {
    return MakeLevel(Mode::Star, 1, "Nlr* . F / F Nlr* F / Sr . Gl*", {{0, 0}, {1, 0}, {2, 0}});
}

struct PlayHeaderTest : ::testing::Test {
    PlayRun run;
    eng::ads::AdService& ads = eng::ads::AdService::of(*run.h->engine);

    PlayHeaderTest() { run.AddLevel(0, 0, HeaderLevel()); }

    // Videos load half a second after they are asked for and always fill; the wall clock of
    // the cool-down moves with the frames.
    void adsThatLoad() {
        ads.loadDelay(0.5);
        ads.fill(eng::ads::AdService::Fill::Always);
        ads.rewardSeconds(1);
        ads.clock([this] { return 1'700'000'000.0 + run.h->engine->time().unscaledTime(); });
    }
    eng::GameObject& object(const std::string& name) { return run.h->object(name); }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    int coins() { return shell::CurrencyController::GetBalance(*run.h->engine); }
    int amount() { return run.h->settings.getInt("rewarded_video_amount"); }
    int period() { return run.h->settings.getInt("rewarded_period_seconds"); }
    std::string lastToast() {
        common::Toast& t = *common::Toast::instance;
        return t.queue.empty() ? t.messageTransform->gameObject().get<eng::Text>()->text()
                               : t.queue.back().msg;
    }
    eng::GameObject* cover() { return run.h->engine->keptScene().find("AdCover"); }
    void watchVideo() {
        ASSERT_NE(cover(), nullptr) << "no video on screen";
        run.wait(ads.rewardSeconds() + 0.2f);
        run.h->click(*cover()->find("Close"));
        run.wait(0.2f);
    }
    shell::DialogController& dialogs() { return *shell::DialogController::instance; }
};

TEST_F(PlayHeaderTest, AVideoPaysOnceThenCountsDownAndASecondBeforeThePeriodDoesNothing) {
    adsThatLoad();
    run.Start(0, 0);
    run.wait(1.2f);  // loaded, and the offer has looked again
    ASSERT_TRUE(shown("VideoButton"));
    EXPECT_FALSE(shown("VideoCountdown"));
    EXPECT_EQ(object("VideoPay").find("Amount")->get<eng::Text>()->text(),
              "+" + std::to_string(amount()));

    run.click("VideoButton");
    watchVideo();
    EXPECT_EQ(coins(), 10 + amount());
    EXPECT_EQ(object("Balance").get<eng::Text>()->text(), std::to_string(10 + amount()));
    EXPECT_EQ(lastToast(), "You've received " + std::to_string(amount()) + " coins");
    EXPECT_FALSE(shown("VideoButton"));
    ASSERT_TRUE(shown("VideoCountdown"));
    const std::string start = object("VideoCountdown").find("Time")->get<eng::Text>()->text();
    EXPECT_TRUE(start == "02:00" || start == "01:59") << start;
    run.wait(2);
    EXPECT_NE(object("VideoCountdown").find("Time")->get<eng::Text>()->text(), start);

    // A new video has loaded, but the cool-down holds: the button stays away, and a tap that
    // reached it anyway only says to wait.
    ASSERT_TRUE(ads.rewardedVideo().isLoaded());
    run.wait(1.1f);
    EXPECT_FALSE(shown("VideoButton"));
    object("VideoButton").get<shell::RewardedVideoButton>()->OnClick();
    run.wait(0.2f);
    EXPECT_EQ(cover(), nullptr);
    EXPECT_EQ(lastToast(), "Ad is not available now, please wait..");
    EXPECT_EQ(coins(), 10 + amount());
    EXPECT_EQ(ads.rewardedVideo().showings(), 1u);

    // Once the period has run, the button is back.
    run.wait(static_cast<float>(period()));
    EXPECT_TRUE(shown("VideoButton"));
    EXPECT_FALSE(shown("VideoCountdown"));
}

TEST_F(PlayHeaderTest, AHintTheCoinsCannotPayPulsesTheOfferAndTheCoinsAndOpensNothing) {
    run.Start(0, 0);  // the scene puts the protected layer in its enciphered mode first
    shell::CurrencyController::SetBalance(*run.h->engine, 9);
    run.click("HintButton");
    run.h->step(3);
    EXPECT_GT(object("VideoOffer").localScale().x, 1.05f);
    EXPECT_GT(object("CoinBadge").localScale().x, 1.05f);
    EXPECT_FALSE(dialogs().IsDialogShowing());
    EXPECT_EQ(coins(), 9);
    EXPECT_FALSE(run.board().usedHint);
    run.wait(0.5f);
    EXPECT_FLOAT_EQ(object("VideoOffer").localScale().x, 1);
    EXPECT_FLOAT_EQ(object("CoinBadge").localScale().x, 1);

    // A hint that is paid points at nothing.
    shell::CurrencyController::SetBalance(*run.h->engine, 10);
    run.click("HintButton");
    run.h->step(3);
    EXPECT_FLOAT_EQ(object("VideoOffer").localScale().x, 1);
    EXPECT_EQ(coins(), 0);
}

TEST_F(PlayHeaderTest, PauseReplayAsksAndYesStartsTheLevelOverNoKeepsThePlay) {
    struct Case {
        const char* answer;
        bool restarted;
    };
    for (const Case c : {Case{"YesButton", true}, Case{"NoButton", false}}) {
        SCOPED_TRACE(c.answer);
        run.Start(0, 0);
        shell::CurrencyController::SetBalance(*run.h->engine, 25);
        run.click("HintButton");  // paid for this visit
        run.wait(0.5f);
        run.slide({0, 2, 0}, {1, 0});
        ASSERT_EQ(run.board().currentMove(), 1);
        ASSERT_EQ(coins(), 15);

        run.click("PauseButton");
        run.wait(0.4f);
        ASSERT_TRUE(dialogs().IsDialogShowing(shell::DialogType::Pause));
        run.click("ReplayButton");
        run.wait(0.4f);
        auto* confirm = dynamic_cast<shell::YesNoDialog*>(dialogs().current());
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->message->text(), shell::ButtonReplay::kConfirmText);
        run.h->click(*confirm->gameObject().find(c.answer));
        run.wait(1);

        ball::Board& b = run.board();
        if (c.restarted) {
            EXPECT_FALSE(dialogs().IsDialogShowing());
            EXPECT_EQ(b.currentMove(), 0);
            EXPECT_TRUE(b.moves.empty());
            EXPECT_EQ(b.moveCursor, -1);
            EXPECT_EQ(object("MovesCard").find("Value")->get<eng::Text>()->text(), "0");
            ASSERT_NE(run.tile(0, 2), nullptr);
            EXPECT_EQ(run.tile(1, 2), nullptr);
            // A new visit: the payment stays spent and the next hint is paid for again.
            EXPECT_FALSE(b.usedHint);
            EXPECT_EQ(coins(), 15);
            run.click("HintButton");
            EXPECT_EQ(coins(), 5);
        } else {
            // The pause dialog is back over the same play.
            EXPECT_TRUE(dialogs().IsDialogShowing(shell::DialogType::Pause));
            EXPECT_EQ(b.currentMove(), 1);
            EXPECT_TRUE(b.usedHint);
            EXPECT_EQ(coins(), 15);
        }
    }
}

TEST_F(PlayHeaderTest, PauseLeadsToTheLevelListAndRestsOnceTheLevelIsSolved) {
    run.Start(0, 0);
    run.click("PauseButton");
    run.wait(0.4f);
    run.click("ExitButton");
    run.wait(1);
    EXPECT_EQ(run.h->scene().name(), "LevelList");

    run.Start(0, 0);
    run.slide({1, 1, 0}, {0, -1});
    ASSERT_TRUE(run.controller().isComplete);
    run.h->step();
    EXPECT_FALSE(object("PauseButton").get<eng::Button>()->interactable());
    object("PauseButton").get<ball::PlayPauseButton>()->OnButtonClick();
    run.h->step();
    EXPECT_FALSE(dialogs().IsDialogShowing(shell::DialogType::Pause));
}

}  // namespace
}  // namespace balltest
