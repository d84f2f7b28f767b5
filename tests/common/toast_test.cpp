// The message banner: one message at a time, stale ones dropped, background sized to the label.
#include "common/toast.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

// The pointers refer to objects owned by the scene inside the harness and are valid only while
// that scene is loaded.
struct ToastTest : ::testing::Test {
    test::Harness h;
    common::Toast* toast = nullptr;
    eng::GameObject* background = nullptr;
    eng::Text* label = nullptr;
    eng::Animator* animator = nullptr;

    void SetUp() override {
        h.load("S", [&](eng::Scene& s) {
            auto& root = s.create("toast");
            root.add<eng::RectTransform>();
            animator = &root.add<eng::Animator>();
            animator->addState({"hidden", 0, "", {}});
            animator->addState({"shown", 0.3f, "", {}});
            // One flag drives both directions: "show" set to true leads to the shown state, and
            // false leads back to hidden.
            animator->addTransition({"hidden", "shown", "", "show", true});
            animator->addTransition({"shown", "hidden", "", "show", false});
            background = &s.create("background", &root);
            background->add<eng::RectTransform>().place({0, 0}, {200, 80});
            background->add<eng::Image>();
            auto& message = s.create("message", background);
            message.add<eng::RectTransform>();
            label = &message.add<eng::Text>("", 40);
            toast = &root.add<common::Toast>();
            toast->backgroundTransform = background->rect();
            toast->messageTransform = message.rect();
            // Starts hidden so that a visible background proves the toast switched it on. The root
            // stays active, because the toast itself lives there.
            background->setActive(false);
        });
        h.step();
    }
    // Differs from shown() while a message leaves: the animator flag drops first and the
    // background stays active for another 0.75 s.
    bool onScreen() const { return background->activeSelf(); }
    bool shown() const { return animator->getBool("show"); }
};

// Timeline for a duration of 2: the flag drops at 2 s, the background goes at 2.75 s, and
// isShowing lasts until then, so the next message waits for the hiding as well.
TEST_F(ToastTest, MessageShowsForItsDurationThenHidesForThreeQuarterSeconds) {
    EXPECT_EQ(common::Toast::instance.get(), toast);
    toast->ShowMessage("Saved", 2);
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(shown());
    EXPECT_TRUE(toast->isShowing);
    EXPECT_EQ(label->text(), "Saved");
    EXPECT_EQ(animator->currentStateName(), "shown");

    h.advance(1.95f);
    EXPECT_TRUE(shown());
    h.advance(0.05f);  // 2 s: the disappear animation starts, the banner is still up
    EXPECT_FALSE(shown());
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(toast->isShowing);
    h.advance(0.7f);
    EXPECT_TRUE(onScreen());
    h.advance(0.05f);  // 2.75 s
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(toast->isShowing);
}

TEST_F(ToastTest, BackgroundTakesTheLabelWidthPlusPaddingAFrameLater) {
    // Ten glyphs at this size measure 300 wide on the headless backend.
    label->fontSize(300.f / (10 * 0.56f));
    toast->ShowMessage("0123456789");
    EXPECT_EQ(background->rect()->sizeDelta(), (eng::Vec2{200, 80}));  // not measured yet
    h.step();
    // Checks the assumption behind the next line, so a change in text measuring fails here first.
    // The label's 300 plus 30 of padding gives 330, and the height keeps its 80.
    ASSERT_NEAR(label->preferredWidth(), 300, 0.01);
    EXPECT_NEAR(background->rect()->sizeDelta().x, 330, 0.01);
    EXPECT_EQ(background->rect()->sizeDelta().y, 80);
}

TEST_F(ToastTest, MessagesAskedTogetherAreDroppedWhenTheirTurnComesTooLate) {
    toast->ShowMessage("one", 2);
    toast->ShowMessage("two", 2);
    toast->ShowMessage("three", 2);
    // "one" is displayed directly and never waits, so only two are queued. At 2.75 s both are
    // older than their own duration of 2 and are discarded without being shown.
    EXPECT_EQ(toast->queue.size(), 2u);
    h.advance(2.75f);  // "two" and "three" are 2.75 s old by now
    EXPECT_TRUE(toast->queue.empty());
    EXPECT_FALSE(toast->isShowing);
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(label->text(), "one");
}

TEST_F(ToastTest, MessageAskedDuringAnotherIsShownAfterIt) {
    toast->ShowMessage("one", 2);
    h.advance(1);
    toast->ShowMessage("two", 3);
    EXPECT_EQ(label->text(), "one");
    // At this point "two" is 1.75 s old, below its duration of 3, so it is still shown. It then
    // gets its full 3 s on screen, not the remainder.
    h.advance(1.75f);  // "one" has hidden; "two" is 1.75 s old
    EXPECT_EQ(label->text(), "two");
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(shown());
    EXPECT_TRUE(toast->isShowing);
    h.advance(3);
    EXPECT_FALSE(shown());
    h.advance(0.75f);
    EXPECT_FALSE(onScreen());
}

// Both the duration and the hiding run on scaled time. Called without a duration, the whole cycle
// fits into 2.75 s once the clock moves.
TEST_F(ToastTest, FrozenGameClockKeepsTheMessageUp) {
    toast->ShowMessage("wait");
    h.engine->time().timeScale(0);
    h.advance(5);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(onScreen());
    h.engine->time().timeScale(1);
    h.advance(2.75f);
    EXPECT_FALSE(onScreen());
}

// The newest toast takes the shared handle. When it is destroyed the handle becomes empty and does
// not fall back to the earlier toast, which still exists.
TEST_F(ToastTest, LaterToastReplacesTheInstance) {
    auto& other = h.scene().create("other").add<common::Toast>();
    EXPECT_EQ(common::Toast::instance.get(), &other);
    other.gameObject().destroy();
    h.step();
    EXPECT_FALSE(common::Toast::instance);
}

}  // namespace
