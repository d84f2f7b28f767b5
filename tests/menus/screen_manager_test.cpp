// Screen navigation: start-up, switching, the back stack, the back key and the transitions.
#include <gtest/gtest.h>

#include "common/reduce_motion.h"
#include "engine/core/engine.h"
#include "tests/menus/menus_scene.h"
#include "tests/support/harness.h"

namespace {

using menustest::Options;
using menustest::Parts;

// Drives the screen manager of a four-screen menu scene and reads back the current id, the back
// stack, each screen's alpha and input flags, and the transition counts. Every test calls start()
// first, which fills parts and runs a frame; the helpers follow its pointers. Indices 0 to 3 stand
// for main, packs, levels and game. A switch changes the id and the stack at once while the
// picture follows over time, so settle() comes before checks of a finished transition. parts is
// declared ahead of the harness and so outlives it.
struct ScreensTest : ::testing::Test {
    Parts parts;
    test::Harness h;

    void start(Options o = {}) {
        h.load("Menus", [this, o](eng::Scene& s) { menustest::build(s, parts, o); });
        h.step();
    }
    menus::ScreenManager& sm() { return *parts.screens; }
    menus::Screen& screen(size_t i) { return *parts.all[i]; }
    std::vector<std::string> stack() { return sm().backStack; }
    // Lets every running transition finish.
    void settle() { h.advance(0.5f); }
    // Asks for the exact end state, alpha 1 with both input flags on. Halfway through a fade this
    // and hidden() are both false, so neither is the opposite of the other.
    bool visible(size_t i) {
        auto& g = screen(i).CG();
        return g.alpha() == 1 && g.interactable() && g.blocksRaycasts();
    }
    bool hidden(size_t i) {
        auto& g = screen(i).CG();
        return g.alpha() == 0 && !g.interactable() && !g.blocksRaycasts();
    }
};

TEST_F(ScreensTest, StartUpHidesEveryScreenAtOnceAndShowsHome) {
    // Set to 30 first, so the 60 read after start() must come from the start-up and not from a
    // value the engine already had.
    h.engine->targetFrameRate(30);
    start();
    EXPECT_EQ(h.engine->targetFrameRate(), 60);
    EXPECT_EQ(sm().CurrentScreenId(), "main");
    EXPECT_TRUE(sm().MainScreen());
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(visible(0));
    for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(hidden(i)) << i;
    // The hide of every screen, and the show of home.
    EXPECT_EQ(parts.transitions, (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(menus::ScreenManager::Instance(*h.engine), &sm());
}

TEST_F(ScreensTest, ShowingTheCurrentScreenDoesNothing) {
    start();
    sm().Show("main");
    settle();
    EXPECT_EQ(parts.transitions, (std::vector<int>{2, 1, 1, 1}));
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(visible(0));
}

TEST_F(ScreensTest, BackKeyWalksTheStackAndQuitsOnMain) {
    start();
    sm().Show("packs");
    sm().Show("levels");
    sm().Show("game");
    EXPECT_EQ(stack(), (std::vector<std::string>{"main", "packs", "levels"}));
    settle();

    struct Step {
        const char* shown;
        std::vector<std::string> left;
    };
    for (const Step& s :
         {Step{"levels", {"main", "packs"}}, Step{"packs", {"main"}}, Step{"main", {}}}) {
        // One press takes one entry: with main, packs and levels stored, levels comes off and is
        // shown, and main and packs are left.
        h.key(eng::Key::Escape);
        settle();
        EXPECT_EQ(sm().CurrentScreenId(), s.shown);
        EXPECT_EQ(stack(), s.left);
    }
    EXPECT_TRUE(visible(0));
    for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(hidden(i)) << i;
    EXPECT_FALSE(h.engine->quitRequested());
    h.key(eng::Key::Escape);
    EXPECT_TRUE(h.logged("Quit Game"));
    EXPECT_TRUE(h.engine->quitRequested());
}

TEST_F(ScreensTest, ForwardSwitchesNeverPushAnIdTwice) {
    start();
    // Leaving main stores main, leaving packs stores packs, and leaving main again finds it
    // already stored, so three switches leave two entries.
    for (const char* id : {"packs", "main", "packs"}) sm().Show(id);
    EXPECT_EQ(stack(), (std::vector<std::string>{"main", "packs"}));
}

TEST_F(ScreensTest, BackSwitchDoesNotPushTheScreenLeft) {
    start();
    sm().Show("packs");
    sm().Show("levels");
    sm().Back("packs");
    EXPECT_EQ(sm().CurrentScreenId(), "packs");
    EXPECT_EQ(stack(), (std::vector<std::string>{"main"}));
    // Back pops the last element whatever it holds.
    sm().Show("game");
    // Show stored packs on top of main, so packs is what comes off, although levels is asked for
    // and shown.
    sm().Back("levels");
    EXPECT_EQ(stack(), (std::vector<std::string>{"main"}));
    // An empty id does nothing.
    sm().Back("");
    EXPECT_EQ(sm().CurrentScreenId(), "levels");
    EXPECT_EQ(stack(), (std::vector<std::string>{"main"}));
}

TEST_F(ScreensTest, HomeGoesBackToMainAndEmptiesTheStack) {
    start();
    sm().Show("packs");
    sm().Show("game");
    settle();
    auto* gameRect = screen(3).RectT();
    sm().Home();
    // Three frames put the swipe under way but not at its end, so the sign of x still tells the
    // direction.
    h.step(3);
    // Back transitions: the screen left goes out to the right, home comes in from the left.
    EXPECT_GT(gameRect->anchoredPosition().x, 0);
    EXPECT_LT(screen(0).RectT()->anchoredPosition().x, 0);
    settle();
    EXPECT_EQ(sm().CurrentScreenId(), "main");
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(hidden(3));
    EXPECT_EQ(screen(0).RectT()->anchoredPosition().x, 0);

    const auto before = parts.transitions;
    sm().Home();
    EXPECT_EQ(parts.transitions, before);
}

TEST_F(ScreensTest, ForwardSwipeSendsTheOldScreenLeftAndBringsTheNewFromTheRight) {
    start();
    sm().Show("packs");
    h.step(3);
    EXPECT_LT(screen(0).RectT()->anchoredPosition().x, 0);
    EXPECT_GT(screen(1).RectT()->anchoredPosition().x, 0);
    // The screen going out stays visible until its swipe ends.
    EXPECT_EQ(screen(0).CG().alpha(), 1);
    settle();
    EXPECT_TRUE(hidden(0));
    EXPECT_TRUE(visible(1));
    EXPECT_EQ(screen(1).RectT()->anchoredPosition().x, 0);
}

TEST_F(ScreensTest, WithLessMotionASwipeIsAFadeOfItsLengthInPlace) {
    Options o;
    o.duration = 0.5f;  // a swipe
    start(o);
    sm().Show("packs");
    settle();
    common::ReduceMotion::Set(*h.engine, true);
    sm().Show("levels");  // the packs screen was swiped in; it fades out where it is
    h.advance(0.25f);
    // Half of the 0.5 seconds has passed: levels rises from 0 to 1 while packs falls from 1 to 0,
    // so both are near 0.5, and x stays 0 because nothing slides.
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(screen(i).RectT()->anchoredPosition().x, 0) << i;
        EXPECT_NEAR(screen(i).CG().alpha(), 0.5f, 0.05f) << i;
    }
    h.advance(0.3f);
    EXPECT_TRUE(visible(2));
    EXPECT_TRUE(hidden(1));
}

TEST_F(ScreensTest, FadeRunsOverItsDuration) {
    Options o;
    o.type = menus::Screen::TransitionInfo::Type::Fade;
    o.duration = 0.5f;
    start(o);
    sm().Show("packs");
    h.advance(0.25f);
    EXPECT_NEAR(screen(1).CG().alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(screen(0).CG().alpha(), 0.5f, 0.05f);
    // Together 0.55 seconds, just past the fade's 0.5, so both end states must be reached.
    h.advance(0.3f);
    EXPECT_TRUE(visible(1));
    EXPECT_TRUE(hidden(0));
}

TEST_F(ScreensTest, WithoutAnimationSwitchesAreInstantAndStillAnnounced) {
    Options o;
    o.animate = false;
    start(o);
    sm().Show("levels");
    EXPECT_TRUE(visible(2));
    EXPECT_TRUE(hidden(0));
    // Start-up left 2, 1, 1, 1; the switch adds one for hiding main and one for showing levels.
    EXPECT_EQ(parts.transitions, (std::vector<int>{3, 1, 2, 1}));
}

TEST_F(ScreensTest, ImmediateHideOfAnAnimatedScreenEndsInvisibleAtOnce) {
    start();
    // No frame runs between this call and the checks, so both screens must reach their end states
    // within the call.
    sm().Show("packs", false, true);
    EXPECT_TRUE(hidden(0));
    EXPECT_TRUE(visible(1));
}

TEST_F(ScreensTest, UnknownIdsAndAnEmptyStackAreReported) {
    start();
    sm().Show("nowhere");
    EXPECT_TRUE(h.logged("[ScreenTransitionController] No Screen exists with the id nowhere"));
    EXPECT_TRUE(
        h.logged("[ScreenController] Could not find screen with the given screenId: nowhere"));
    EXPECT_EQ(sm().CurrentScreenId(), "main");
    EXPECT_TRUE(stack().empty());

    sm().Back("main");
    EXPECT_TRUE(h.logged("[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_EQ(sm().CurrentScreenId(), "main");

    sm().Show("packs");
    sm().ClearBackStack();
    // Back("main") above logged the same message, so the log is emptied to make the next check
    // prove that Escape logged it.
    h.log.clear();
    h.key(eng::Key::Escape);
    EXPECT_TRUE(h.logged("[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_EQ(sm().CurrentScreenId(), "packs");
    EXPECT_FALSE(h.engine->quitRequested());
}

TEST_F(ScreensTest, HooksSeeEverySwitch) {
    start();
    std::vector<std::string> seen;
    // Set after start(), so the first show of home is not in the list. In each switch the pair of
    // ids arrives before the id being shown, for Back as well as Show.
    sm().OnSwitchingScreens = [&](const std::string& a, const std::string& b) {
        seen.push_back(a + ">" + b);
    };
    sm().OnShowingScreen = [&](const std::string& id) { seen.push_back("+" + id); };
    sm().Show("packs");
    sm().Back("main");
    EXPECT_EQ(seen, (std::vector<std::string>{"main>packs", "+packs", "packs>main", "+main"}));
}

TEST_F(ScreensTest, ASecondManagerIsRefused) {
    start();
    auto& extra = h.scene().create("Second").add<menus::ScreenManager>();
    EXPECT_TRUE(h.logged("[SingletonComponent] Instance already set for type ScreenManager"));
    EXPECT_EQ(menus::ScreenManager::Instance(*h.engine), &sm());
    EXPECT_NE(&extra, &sm());
}

}  // namespace
