// The generic dialogs and the buttons that open, confirm and rate, tapped through the harness.
#include "shell/dialogs/dialog_buttons.h"

#include <gtest/gtest.h>

#include "common/c_utils.h"
#include "common/reduce_motion.h"
#include "common/screen_fader.h"
#include "engine/ui/toggle.h"
#include "shell/dialogs/basic_dialogs.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogstest::DialogsFixture;
using shell::DialogShow;
using shell::DialogType;

using DialogButtonsTest = DialogsFixture;

// The search starts at the dialog's own object, so a tap goes to that dialog's button and not to
// one of the same name elsewhere in the scene.
eng::GameObject& child(shell::Dialog& d, const std::string& name) {
    eng::GameObject* g = d.gameObject().find(name);
    EXPECT_NE(g, nullptr) << name;
    return *g;
}

// The second tap of each pair follows with no settle between, while the dialog is still there to
// be found; the dialog is gone only after the settle that comes next.
TEST_F(DialogButtonsTest, OkAndYesNoShowTheirTextsAndActOnceOnADoubleTap) {
    int ok = 0, yes = 0, no = 0;
    manager().ShowOkDialog("Saved", "All good", [&] { ++ok; });
    // The cast checks the dialog's kind and also gives access to its title and message.
    auto* okDialog = dynamic_cast<shell::OkDialog*>(current());
    ASSERT_NE(okDialog, nullptr);
    EXPECT_EQ(okDialog->title->text(), "Saved");
    EXPECT_EQ(okDialog->message->text(), "All good");
    settle();
    h.click(child(*okDialog, "OkButton"));
    h.click(child(*okDialog, "OkButton"));
    settle();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(current(), nullptr);

    for (const char* button : {"YesButton", "NoButton"}) {
        SCOPED_TRACE(button);
        manager().ShowYesNoDialog(
            "Sure?", "Really", [&] { ++yes; }, [&] { ++no; });
        settle();
        shell::Dialog& d = *current();
        h.click(child(d, button));
        h.click(child(d, button));
        settle();
        EXPECT_EQ(current(), nullptr);
    }
    // Two passes with two taps each leave one call per answer; a second tap that counted would
    // make it 2.
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST_F(DialogButtonsTest, ReplayAsksFirstNoBringsBackThePauseDialogYesReloads) {
    manager().ShowDialog(DialogType::Pause);
    // The pointer is kept because the pause dialog is hidden under the question, not closed: after
    // No, the current dialog must be this same object, not a new one.
    shell::Dialog* pause = current();
    settle();
    h.click(child(*pause, "ReplayButton"));
    auto* confirm = dynamic_cast<shell::YesNoDialog*>(current());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->message->text(), "Do you want to replay the game ?");
    EXPECT_FALSE(pause->gameObject().activeSelf());
    settle();
    h.click(child(*confirm, "NoButton"));
    settle();
    EXPECT_EQ(current(), pause);

    // The reloaded scene has the same name, so the name cannot show that a reload took place. This
    // reference can: it turns empty when the old scene's object is destroyed.
    eng::Ref<eng::GameObject> before(&h.object("Selectgame"));
    h.click(child(*pause, "ReplayButton"));
    settle();
    h.click(child(*current(), "YesButton"));
    // The reload goes through the fader: covered first, then the same scene again.
    h.advance(0.3f);
    EXPECT_TRUE(before);
    // The old scene still stands 0.3 s after the tap on Yes and is gone by 0.5 s, so the swap
    // falls between the two checks.
    h.advance(0.2f);
    EXPECT_FALSE(before);
    EXPECT_EQ(h.scene().name(), "Selectgame");
    EXPECT_EQ(current(), nullptr);
}

TEST_F(DialogButtonsTest, RateOpensTheStoreOnceKeepsTheDialogAndIsNotOfferedAgain) {
    auto& offer = h.scene().create("RateOffer").add<shell::ShowRateDialog>();
    offer.Show();
    // The offer comes after a delay: nothing at 0.25 s, the dialog by 0.35 s.
    h.advance(0.25f);
    EXPECT_EQ(current(), nullptr);
    h.advance(0.1f);
    ASSERT_TRUE(manager().IsDialogShowing(DialogType::RateGame));
    settle();
    shell::Dialog& rate = *current();
    h.click(child(rate, "RateButton"));
    h.click(child(rate, "RateButton"));
    // Comparing the whole list checks the count along with the address, so a second opening from
    // the double tap would fail here.
    EXPECT_EQ(h.backend.openedUrls(),
              std::vector<std::string>{"https://puzzlepair.example.com/store/app?id="
                                       "com.example.puzzlepair"});
    EXPECT_EQ(common::CProtectedPrefs::GetInt(*h.prefs, common::CUtils::kRatedKey), 1);
    EXPECT_EQ(current(), &rate);

    h.click(child(rate, "LaterButton"));
    settle();
    EXPECT_EQ(current(), nullptr);
    offer.Show();
    // A full second is well past the 0.35 s that was enough the first time, so an empty screen
    // here means no offer, not a late one.
    h.advance(1);
    EXPECT_EQ(current(), nullptr);
}

TEST_F(DialogButtonsTest, SettingsSwitchesFlipTheSharedPlayers) {
    h.click(h.object("SettingsButton"));
    ASSERT_TRUE(manager().IsDialogShowing(DialogType::Settings));
    settle();
    shell::Dialog& settings = *current();
    h.click(child(settings, "MusicSwitch"));
    h.click(child(settings, "SoundSwitch"));
    // The states are read from the stored preferences rather than from the dialog, which shows
    // that the taps reach beyond the switches themselves.
    EXPECT_FALSE(shell::Music::IsEnabled(*h.prefs));
    EXPECT_FALSE(shell::Sound::IsEnabled(*h.prefs));
    EXPECT_EQ(child(settings, "MusicSwitch").find("Toggle")->get<eng::Image>()->art(),
              "icon_music_off");
    // A second tap brings the music back, so the switch flips the state and does not merely turn
    // it off. The sound, tapped once, is left off.
    h.click(child(settings, "MusicSwitch"));
    EXPECT_TRUE(shell::Music::IsEnabled(*h.prefs));
    h.click(child(settings, "DoneButton"));
    settle();
    EXPECT_EQ(current(), nullptr);
}

TEST_F(DialogButtonsTest, ReduceMotionRowStoresTheSwitchAndTheNextDialogOnlyFades) {
    h.click(h.object("SettingsButton"));
    settle();
    shell::Dialog& settings = *current();
    eng::GameObject& row = child(settings, "ReduceMotion");
    EXPECT_FALSE(row.get<eng::Toggle>()->isOn());
    h.click(*row.find("Caption"));  // the caption is part of the switch's target
    EXPECT_TRUE(common::ReduceMotion::IsOn(*h.engine));
    EXPECT_TRUE(h.logged("[Settings] Reduce motion on"));
    h.click(child(settings, "DoneButton"));
    settle();

    // No settle follows this opening on purpose: the frames right after it are the ones under
    // test, and settling would let a growing panel reach full size unseen. The scale is read
    // before each step, so the very first frame counts too.
    h.click(h.object("SettingsButton"));
    eng::GameObject& panel = child(*current(), "Panel");
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(panel.localScale().x, 1) << frame;
        h.step();
    }
    // This is a newly opened dialog, so its switch must have taken its state from what the earlier
    // tap stored.
    EXPECT_TRUE(child(*current(), "ReduceMotion").get<eng::Toggle>()->isOn());
}

TEST_F(DialogButtonsTest, TheOverlayCatchesTapsMeantForTheSceneUnderIt) {
    manager().ShowDialog(DialogType::Ok);
    settle();
    // The tap is aimed at a card in the scene while the dialog is up. Two frames later the scene
    // must still be the same one.
    h.click(h.object("BlockCard"));
    h.step(2);
    EXPECT_EQ(h.scene().name(), "Selectgame");
}

}  // namespace
