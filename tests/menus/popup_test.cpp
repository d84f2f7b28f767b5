// Popups: opening, closing, the open list, the animations and the win popup's star sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/reduce_motion.h"
#include "engine/core/engine.h"
#include "menus/main_screen.h"
#include "tests/menus/menus_scene.h"
#include "tests/support/harness.h"

namespace {

using menustest::Parts;

// Opens and closes the popups of a small scene without a board, then checks the open list, the
// callbacks, the sounds and the animated alpha and scale as time is stepped. SetUp builds the
// scene and fills parts with pointers into it, which hold while that scene lives. Opening and
// closing change the flags and the list at once, while the fade, the zoom and the stars need
// frames. That is why many tests check once right after a call and again after an advance.
struct PopupsTest : ::testing::Test {
    // Declared before the harness and so destroyed after it: what the scene refers to in here
    // outlives the scene.
    Parts parts;
    test::Harness h;

    void SetUp() override {
        h.load("Menus", [this](eng::Scene& s) { menustest::build(s, parts); });
        h.step();
    }
    menus::PopupManager& pm() { return *parts.popups; }
    size_t open() { return pm().activePopups.size(); }
    double now() const { return h.engine->time().time(); }
    // Counts since the recording was last cleared, not since a popup opened.
    int played(const std::string& clip) {
        auto s = h.soundsPlayed();
        return static_cast<int>(std::count(s.begin(), s.end(), clip));
    }
    // Asks for the whole hierarchy, so a star also counts as hidden when its popup's object is
    // off.
    bool starShown(size_t i) { return parts.win->stars[i]->activeInHierarchy(); }
};

TEST_F(PopupsTest, UnknownIdIsReportedAndOpensNothing) {
    pm().Show("shop");
    EXPECT_TRUE(h.logged("[PopupController] Popup with id shop does not exist"));
    EXPECT_EQ(open(), 0u);
    EXPECT_EQ(pm().GetPopupById("shop"), nullptr);
    EXPECT_EQ(pm().GetPopupById("win"), parts.win);
}

TEST_F(PopupsTest, ThreeStarsAppearEveryThirdOfASecondWithTheirSoundsLater) {
    const double opened = now();
    pm().Show("win", menus::PopupData{3, 2, 2});
    // Only the first sighting of each event is kept, as later frames see the same star again.
    std::map<std::string, double> first;  // event -> seconds after opening
    for (int f = 0; f < 130; ++f) {
        h.step();
        for (size_t i = 0; i < 3; ++i) {
            const std::string star = "star" + std::to_string(i);
            if (starShown(i) && !first.count(star)) first[star] = now() - opened;
        }
        // All three sounds are the same clip, so they are told apart by the count: the frame in
        // which it goes from 1 to 2 gives the time of "sound2".
        const int sounds = played("star1");
        for (int k = 1; k <= sounds; ++k) {
            const std::string sound = "sound" + std::to_string(k);
            if (!first.count(sound)) first[sound] = now() - opened;
        }
    }
    // An event is noticed at the end of a step, so one due at 0.35 s may be seen up to a frame
    // later; the small extra covers rounding.
    const double frame = h.dt + 1e-4;
    // Stars come every 0.35 s and sounds every 0.60 s, so the sounds fall further behind: the
    // third star shows at 1.05 s and is heard at 1.80 s.
    const std::map<std::string, double> expected{{"star0", 0.35},  {"star1", 0.70},
                                                 {"star2", 1.05},  {"sound1", 0.60},
                                                 {"sound2", 1.20}, {"sound3", 1.80}};
    for (auto& [event, at] : expected) {
        ASSERT_TRUE(first.count(event)) << event;
        EXPECT_GE(first[event], at - 1e-4) << event;
        EXPECT_LE(first[event], at + frame) << event;
    }
    EXPECT_EQ(played("star1"), 3);
    // Each star grows with its appear animation.
    EXPECT_EQ(parts.win->stars[2]->localScale().x, 1);
}

TEST_F(PopupsTest, OneStarShowsOnlyTheFirstAndNoStarsShowNone) {
    struct Case {
        int stars;
        int shown;
    };
    for (const Case c : {Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.stars);
        h.backend.recordedAudio().clear();
        pm().Show("win", menus::PopupData{c.stars, 9, 9});
        // Long enough for a third sound, due at 1.80 s, to be caught if it were wrongly played.
        h.advance(2.5f);
        for (size_t i = 0; i < 3; ++i) {
            const bool expectShown = static_cast<int>(i) < c.shown;
            EXPECT_EQ(starShown(i), expectShown) << i;
            if (!expectShown) {
                // A star that is not earned keeps the zero scale from which an earned one grows.
                EXPECT_EQ(parts.win->stars[i]->localScale().x, 0) << i;
            }
        }
        EXPECT_EQ(played("star1"), c.shown);
        // The next case has to open the popup from closed, so this one is given time to fade out.
        pm().HideAllPopup();
        h.advance(0.5f);
    }
}

TEST_F(PopupsTest, WinTextsShowMovesAndBest) {
    // Three different numbers show which value goes where: stars, then moves, then best.
    pm().Show("win", menus::PopupData{2, 14, 12});
    EXPECT_EQ(parts.win->moveText->text(), "move:14");
    EXPECT_EQ(parts.win->bestMoveText->text(), "best:12");
}

TEST_F(PopupsTest, ClosingTheWinPopupSilencesStarSoundsNotYetDue) {
    pm().Show("win", menus::PopupData{3, 2, 2});
    // Falls between the first sound at 0.60 s and the second at 1.20 s.
    h.advance(0.65f);
    EXPECT_EQ(played("star1"), 1);
    parts.win->Hide(false);
    // Runs to 2.65 s after opening, past the time of the last sound, so a sound still pending
    // would be counted.
    h.advance(2);
    EXPECT_EQ(played("star1"), 1);
    EXPECT_FALSE(parts.win->gameObject().activeSelf());
    EXPECT_FALSE(starShown(2));
}

TEST_F(PopupsTest, HideAllClosesNewestFirstNotCancelled) {
    std::vector<std::string> closed;
    auto note = [&closed](const std::string& name) {
        // The name is copied because this callback outlives the call to note; the list is taken by
        // reference so that all callbacks write to the same one. "pause ok" therefore means
        // closed, not cancelled and without data.
        return [&closed, name](bool cancelled, const menus::PopupData& out) {
            closed.push_back(name + (cancelled ? " cancelled" : " ok") +
                             (out.empty() ? "" : " data"));
        };
    };
    pm().Show("settings", {}, note("settings"));
    pm().Show("pause", {}, note("pause"));
    EXPECT_EQ(open(), 2u);
    pm().HideAllPopup();
    EXPECT_EQ(closed, (std::vector<std::string>{"pause ok", "settings ok"}));
    EXPECT_EQ(open(), 0u);
    EXPECT_FALSE(parts.pause->isShowing);
    EXPECT_FALSE(parts.settings->isShowing);
}

TEST_F(PopupsTest, FadingOutPopupLeavesTheListAtOnceAndItsObjectAfterTheFade) {
    pm().Show("settings");
    // Lets the fade in finish, so that the fade out starts from full alpha.
    h.advance(0.3f);
    parts.settings->Hide(false);
    EXPECT_EQ(open(), 0u);
    EXPECT_FALSE(parts.settings->isShowing);
    EXPECT_TRUE(parts.settings->gameObject().activeSelf());
    // A look at the middle of the fade; 0.2 s later it is over and the object is off.
    h.advance(0.1f);
    EXPECT_GT(parts.settings->CG().alpha(), 0);
    EXPECT_LT(parts.settings->CG().alpha(), 1);
    h.advance(0.2f);
    EXPECT_FALSE(parts.settings->gameObject().activeSelf());
}

TEST_F(PopupsTest, ShowingAnOpenPopupReplacesItsCallbackAndListsItTwice) {
    int first = 0, second = 0;
    pm().Show("pause", {}, [&](bool, const menus::PopupData&) { ++first; });
    pm().Show("pause", {}, [&](bool, const menus::PopupData&) { ++second; });
    // The list takes an entry for each Show, even for the same popup, while the popup itself keeps
    // only the latest callback.
    EXPECT_EQ(open(), 2u);
    parts.pause->Hide(false);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // One Hide removes one of the two entries, so the list still names a popup that no longer
    // shows.
    EXPECT_EQ(open(), 1u);
    // Hiding a hidden popup changes nothing and calls nobody.
    parts.pause->Hide(true);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(open(), 1u);
    // HideAll clears what is left.
    pm().HideAllPopup();
    EXPECT_EQ(open(), 0u);
}

TEST_F(PopupsTest, ZoomGrowsTheContainerWhileFadingAFadePopupOnlyFades) {
    // Zero stars keep the star sequence out of this test.
    pm().Show("win", menus::PopupData{0, 1, 1});
    pm().Show("settings");
    auto& winBox = *parts.win->animContainer;
    auto& settingsBox = *parts.settings->animContainer;
    // No frame has run since Show, so these are the starting values: the zoom begins at scale 0,
    // while the fading popup's container stays at 1.
    EXPECT_EQ(parts.win->CG().alpha(), 0);
    EXPECT_EQ(winBox.gameObject().localScale().x, 0);
    EXPECT_EQ(parts.settings->CG().alpha(), 0);
    h.advance(0.1f);
    const float scale = winBox.gameObject().localScale().x;
    EXPECT_GT(scale, 0);
    EXPECT_LT(scale, 1);
    EXPECT_EQ(winBox.gameObject().localScale().y, scale);
    EXPECT_GT(parts.settings->CG().alpha(), 0);
    EXPECT_LT(parts.settings->CG().alpha(), 1);
    EXPECT_EQ(settingsBox.gameObject().localScale().x, 1);
    // Makes 0.25 s in all, by which both animations have ended.
    h.advance(0.15f);
    EXPECT_EQ(winBox.gameObject().localScale().x, 1);
    EXPECT_EQ(parts.win->CG().alpha(), 1);
    EXPECT_EQ(parts.settings->CG().alpha(), 1);
}

TEST_F(PopupsTest, WithLessMotionAZoomIsTheFadeAloneOverTheSameTime) {
    // Set before Show, so that the popup opens with the setting already in force.
    common::ReduceMotion::Set(*h.engine, true);
    pm().Show("win", menus::PopupData{0, 1, 1});
    auto& winBox = *parts.win->animContainer;
    // The scale is checked on each frame because even a short zoom would be motion; the alpha
    // afterwards shows that the fade is still under way.
    for (int frame = 0; frame < 6; ++frame) {
        h.step();
        EXPECT_EQ(winBox.gameObject().localScale().x, 1);
        EXPECT_EQ(winBox.gameObject().localScale().y, 1);
    }
    EXPECT_GT(parts.win->CG().alpha(), 0);
    EXPECT_LT(parts.win->CG().alpha(), 1);
    h.advance(0.15f);
    EXPECT_EQ(parts.win->CG().alpha(), 1);
}

TEST_F(PopupsTest, CloseActivePopupOnlyClosesPopupsThatAllowIt) {
    EXPECT_FALSE(pm().CloseActivePopup());
    bool cancelled = false;
    pm().Show("settings");
    pm().Show("pause", {}, [&](bool c, const menus::PopupData&) { cancelled = c; });
    // Closes the newest popup, pause, and reports it to the callback as cancelled, unlike
    // HideAllPopup.
    EXPECT_TRUE(pm().CloseActivePopup());
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(parts.pause->isShowing);
    // Settings does not let itself be closed this way.
    EXPECT_TRUE(pm().CloseActivePopup());
    // The call returned true although settings stayed open: the result says that a popup was
    // there, not that it closed.
    EXPECT_TRUE(parts.settings->isShowing);
    EXPECT_EQ(open(), 1u);
}

TEST_F(PopupsTest, HideWithActionHandsTheTextBack) {
    menus::PopupData got;
    pm().Show("pause", {}, [&](bool, const menus::PopupData& out) { got = out; });
    parts.pause->HideWithAction("home");
    // Stops the test on a wrong size, since the next line reads the first entry.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::get<std::string>(got[0]), "home");
}

TEST_F(PopupsTest, MainScreenSettingsControlOpensTheSettingsPopup) {
    // The screens are listed as main, packs, levels, game. The cast is unchecked, so it relies on
    // main staying first.
    static_cast<menus::MainScreen*>(parts.all[0])->ShowPopupSeting();
    EXPECT_TRUE(parts.settings->isShowing);
    EXPECT_EQ(open(), 1u);
}

}  // namespace
