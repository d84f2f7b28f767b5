// The start scene's back key, the music keeper across scene changes, the screen fader's timing
// and the scene controllers' shared pieces.
#include <gtest/gtest.h>

#include "common/c_utils.h"
#include "common/screen_fader.h"
#include "engine/audio/audio_source.h"
#include "scenes/persistent_kit.h"
#include "shell/game_master.h"
#include "shell/music.h"
#include "shell/scene_controller_support.h"
#include "shell/scene_navigation.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogstest::DialogsFixture;
using shell::DialogShow;
using shell::DialogType;

using ShellScenesTest = DialogsFixture;

// The first settle lets the show animation end before the second press, and the next one lets the
// hide animation end, after which current() is null.
TEST_F(ShellScenesTest, BackOpensTheQuitDialogAndBackAgainOnlyClosesIt) {
    h.key(eng::Key::Escape);
    ASSERT_TRUE(manager().IsDialogShowing(DialogType::QuitGame));
    settle();
    h.key(eng::Key::Escape);
    settle();
    EXPECT_EQ(current(), nullptr);
    // No quit dialog object is left in the scene, so the second press neither kept the first one
    // nor made another.
    EXPECT_EQ(h.scene().findObjectsOfType<shell::QuitGameDialog>(true).size(), 0u);

    // Another dialog open: back closes it and does nothing else.
    manager().ShowDialog(DialogType::Settings);
    settle();
    h.key(eng::Key::Escape);
    // One more frame after the press gives a second reader of the same key the chance to open the
    // quit dialog, which the next check rules out.
    h.step();
    EXPECT_FALSE(manager().IsDialogShowing(DialogType::QuitGame));
    settle();
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(h.scene().name(), "Selectgame");
    EXPECT_FALSE(h.engine->quitRequested());
}

TEST_F(ShellScenesTest, BackWaitsWhileTheConsentPanelStopsTheClock) {
    // The fixture stored an answer under this key. With it deleted, reloading the scene brings the
    // consent panel back, and the panel holds the time scale at 0.
    h.prefs->deleteKey("npa");
    h.engine->loadSceneNow("Selectgame");
    h.advance(0.3f);
    ASSERT_EQ(h.engine->time().timeScale(), 0);
    h.key(eng::Key::Escape);
    // The press is dropped, not kept for later: nothing opens here, and only a new press after
    // Accept shows the quit dialog.
    EXPECT_EQ(current(), nullptr);
    h.click(*h.object("GDPR_Popup").find("Accept"));
    h.key(eng::Key::Escape);
    EXPECT_TRUE(manager().IsDialogShowing(DialogType::QuitGame));
}

TEST_F(ShellScenesTest, BackClosesOnlyTheTopOfTwoVisibleDialogs) {
    manager().ShowDialog(DialogType::Ok);
    // The pointer is taken before the second dialog opens, because from then on current() gives
    // the top one.
    shell::Dialog* ok = current();
    settle();
    // OVER_CURRENT leaves the first dialog visible underneath, so a back key that closed
    // everything would fail the last two checks.
    manager().ShowDialog(DialogType::YesNo, DialogShow::OVER_CURRENT);
    settle();
    h.key(eng::Key::Escape);
    settle();
    EXPECT_EQ(current(), ok);
    EXPECT_TRUE(ok->IsShowing());
}

TEST_F(ShellScenesTest, QuittingFromTheQuitDialogEndsTheProgram) {
    h.key(eng::Key::Escape);
    settle();
    // Staying closes this dialog, so the next Escape has to open it again, and the quit button is
    // looked up through a fresh current().
    h.click(*current()->gameObject().find("StayButton"));
    settle();
    EXPECT_FALSE(h.engine->quitRequested());
    h.key(eng::Key::Escape);
    settle();
    h.click(*current()->gameObject().find("QuitButton"));
    EXPECT_TRUE(h.engine->quitRequested());
}

TEST_F(ShellScenesTest, WhereQuittingCanDoNothingTheQuitDialogOffersOnlyToStay) {
    // Both passes run in the same scene, so each has to end with the dialog closed by its stay
    // button, or the next Escape would close it instead of opening it.
    for (bool can : {false, true}) {
        SCOPED_TRACE(can);
        h.backend.canQuit(can);
        h.key(eng::Key::Escape);
        settle();
        ASSERT_TRUE(manager().IsDialogShowing(DialogType::QuitGame));
        eng::GameObject& dialog = current()->gameObject();
        EXPECT_EQ(dialog.find("QuitButton")->activeInHierarchy(), can);
        const auto* shown = static_cast<shell::QuitGameDialog*>(current())->message.get();
        ASSERT_NE(shown, nullptr);
        // The two sides must agree in both passes: the text is kCannotQuit when can is false and
        // something else when it is true.
        EXPECT_EQ(shown->text() == shell::QuitGameDialog::kCannotQuit, !can);
        // The stay button stands alone in the middle, or beside the quit button.
        EXPECT_EQ(h.screenOf(*dialog.find("StayButton")).x == h.screenOf(dialog).x, !can);
        h.click(*dialog.find("StayButton"));
        settle();
        EXPECT_FALSE(h.engine->quitRequested());
    }
}

TEST_F(ShellScenesTest, MusicStopsInGameSelectionAndTheBlockGameAndResumesElsewhere) {
    shell::Music& music = *shell::Music::instance;
    auto playing = [&] { return music.audioSource->isPlaying(); };
    auto go = [&](const char* scene) {
        h.engine->loadScene(scene);
        h.advance(0.6f);  // past any fade of the music
    };
    // The music has to be heard once in a scene that allows it. Without that baseline, the silence
    // expected in Selectgame would prove nothing.
    go("Home");
    music.Play(shell::Music::Type::Background2);
    h.advance(0.6f);
    ASSERT_TRUE(playing());

    struct Step {
        const char* scene;
        bool playing;
    };
    // Silent and playing scenes alternate, so each stop is followed by a resume. Play is not
    // called again: the type stays Background2 through the silent scenes, and that is what sounds
    // afterwards.
    for (const Step s : {Step{"Selectgame", false}, Step{"Home", true}, Step{"Game", false},
                         Step{"LevelList", true}}) {
        SCOPED_TRACE(s.scene);
        go(s.scene);
        EXPECT_EQ(playing(), s.playing);
        EXPECT_EQ(music.currentType, shell::Music::Type::Background2);
    }
    // One keeper for the whole run, whatever the scenes asked for.
    EXPECT_EQ(h.engine->keptScene().findObjectsOfType<shell::GameMaster>().size(), 1u);
}

TEST_F(ShellScenesTest, ASecondKeeperDestroysItself) {
    auto& extra = h.scene().create("Extra").add<shell::GameMaster>();
    // The Ref turns false once its object is destroyed, while a plain reference would dangle after
    // the step.
    eng::Ref<eng::GameObject> g(&extra.gameObject());
    h.step();
    EXPECT_FALSE(g);
    // The extra keeper's end must not clear the shared instance, which still belongs to the first
    // one.
    EXPECT_NE(shell::GameMaster::instance.get(), nullptr);
}

// The checks bracket the fade time between 0.35 and 0.4 seconds. The scene is still the old one at
// 0.35 and the new one at 0.4. The cover is still on at 0.7 and off at 0.8, which is twice that
// range.
TEST_F(ShellScenesTest, AFadedLoadCoversLoadsAndUncoversInTwiceTheFadeTime) {
    common::ScreenFader& fader = *common::ScreenFader::instance;
    eng::Image& cover = *fader.cover;
    const int worlds = 2;
    common::CUtils::LoadScene(*h.engine, worlds, true);
    common::CUtils::LoadScene(*h.engine, worlds + 1, true);  // a double tap changes the scene once
    EXPECT_TRUE(cover.enabled());
    h.advance(0.35f);
    EXPECT_EQ(h.scene().name(), "Selectgame");
    EXPECT_GT(cover.color().a, 0.8f);
    h.advance(0.05f);
    EXPECT_EQ(h.scene().buildIndex(), worlds);
    EXPECT_TRUE(cover.enabled());
    h.advance(0.3f);
    EXPECT_TRUE(cover.enabled());
    h.advance(0.1f);
    EXPECT_FALSE(cover.enabled());
    // The scene is checked again after uncovering, because a second load that was merely put off
    // would only show up now, as index 3.
    EXPECT_EQ(h.scene().buildIndex(), worlds);
    EXPECT_LT(cover.color().a, 0.01f);
}

TEST_F(ShellScenesTest, WithoutAFaderTheLoadHappensDirectlyWithALogLine) {
    h.engine->keptScene().find("ScreenFader")->destroy();
    // The destroyed fader is gone only after a frame, so the load is asked for after this step.
    h.step();
    common::CUtils::LoadScene(*h.engine, 2, true);
    h.step();
    EXPECT_EQ(h.scene().buildIndex(), 2);
    EXPECT_TRUE(h.logged("[ScreenFader] No screen fader in this scene; loading directly"));
}

TEST_F(ShellScenesTest, KeyNavigationWaitsWhileADialogIsShowing) {
    auto& nav = h.scene().create("Nav").add<shell::GotoScene>();
    nav.useKeyCode = true;
    // With Escape the dialog layer would react to the same press, as the back key tests show.
    // Backspace leaves GotoScene as the one under test.
    nav.keyCode = eng::Key::Backspace;
    nav.sceneIndex = 2;
    manager().ShowDialog(DialogType::Ok);
    settle();
    h.key(eng::Key::Backspace);
    h.step();
    EXPECT_EQ(h.scene().name(), "Selectgame");
    manager().CloseCurrentDialog();
    settle();
    // The same key on the same component now changes the scene, so it was the open dialog that
    // held it back before.
    h.key(eng::Key::Backspace);
    h.step();
    EXPECT_EQ(h.scene().buildIndex(), 2);
}

TEST_F(ShellScenesTest, ABannerMovesTheListedElementsOnceAndHidingLeavesThem) {
    auto& a = h.scene().create("A");
    auto& aTarget = h.scene().create("ATarget");
    aTarget.position({0, 3, 0});
    std::vector<eng::Ref<eng::GameObject>> noAd{&a}, hasAd{&aTarget};
    shell::MoveForBanner(noAd, hasAd, false);
    EXPECT_EQ(a.position(), (eng::Vec3{}));
    shell::MoveForBanner(noAd, hasAd, true);
    EXPECT_EQ(a.position(), (eng::Vec3{0, 3, 0}));
    // The target goes back to the origin first. Whether hiding moved the element to its target or
    // back to its old place, it would land at 0, so staying at 3 shows that hiding moves nothing.
    aTarget.position({0, 0, 0});
    shell::MoveForBanner(noAd, hasAd, false);
    EXPECT_EQ(a.position(), (eng::Vec3{0, 3, 0}));
}

TEST_F(ShellScenesTest, AResumeAsksForAnInterstitialHalfASecondLater) {
    auto& owner = h.scene().create("Controller").add<eng::Behaviour>();
    shell::HandleApplicationPause(owner, true);
    // A full second, twice the delay, passes without an ask, so going into the pause starts no
    // timer.
    h.advance(1);
    EXPECT_EQ(interstitialAsks, 0);
    EXPECT_TRUE(h.logged("On Application Pause"));
    shell::HandleApplicationPause(owner, false);
    // The checks stand at 0.45 and 0.55 seconds after the resume, on either side of the half
    // second.
    h.advance(0.45f);
    EXPECT_EQ(interstitialAsks, 0);
    h.advance(0.1f);
    EXPECT_EQ(interstitialAsks, 1);
}

TEST_F(ShellScenesTest, VisitsAreCountedPerScene) {
    // The returned count includes the visit being counted, so a first visit gives 1. Worlds starts
    // at 1 although Home already stands at 2.
    EXPECT_EQ(common::CUtils::IncreaseNumofEnterScene(*h.engine, "Home"), 1);
    EXPECT_EQ(common::CUtils::IncreaseNumofEnterScene(*h.engine, "Home"), 2);
    EXPECT_EQ(common::CUtils::IncreaseNumofEnterScene(*h.engine, "Worlds"), 1);
}

}  // namespace
