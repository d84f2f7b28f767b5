// Interface animations: every property, easing, delays, loops, take-over, removal and refusals.
#include "common/ui_animation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using Type = common::UIAnimation::Type;

struct UIAnimationTest : ::testing::Test {
    // Declared before the harness so that it outlives the animations whose callbacks write to it.
    std::vector<std::string> finished;
    test::Harness h;
    eng::GameObject* panel = nullptr;
    eng::GameObject* bare = nullptr;  // no rectangle, no graphic

    void SetUp() override {
        h.load("UI", [&](eng::Scene& s) {
            auto& canvas = s.create("canvas");
            canvas.add<eng::RectTransform>();
            canvas.add<eng::Canvas>();
            panel = &s.create("panel", &canvas);
            // Several tests rely on these numbers as the untouched state: x is 10 before a jump,
            // and the width is 100 while a delay runs.
            panel->add<eng::RectTransform>().place({10, 20}, {100, 50});
            panel->add<eng::Image>();
            bare = &s.create("bare");
        });
        h.step();
    }
    eng::RectTransform& rect() { return *panel->rect(); }
    std::function<void(eng::GameObject&)> note(std::string tag) {
        return [this, tag](eng::GameObject& g) { finished.push_back(tag + ":" + g.name()); };
    }
    // Counts attached animations. Zero means that the finished one removed itself; one after a
    // stop or during a loop means that it is still there.
    size_t animations(const eng::GameObject& g) const {
        return g.getAll<common::UIAnimation>().size();
    }
};

TEST_F(UIAnimationTest, FadeAddsANonBlockingCanvasGroupAndRemovesItAtTheEnd) {
    auto& a = common::UIAnimation::Alpha(*panel, 0, 1, 0.5f);
    a.OnAnimationFinished = note("faded");
    a.Play();
    auto* group = panel->get<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts());
    // Records that the animation made the group itself, which decides whether the group is removed
    // at the end. The group pointer must not be used after that, so the test asks the panel again.
    EXPECT_TRUE(a.canvasGroupAdded);
    h.advance(0.25f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4);
    EXPECT_TRUE(a.IsPlaying());
    h.advance(0.25f);
    EXPECT_EQ(finished, std::vector<std::string>{"faded:panel"});
    EXPECT_EQ(panel->get<eng::CanvasGroup>(), nullptr);
    EXPECT_EQ(animations(*panel), 0u);
}

TEST_F(UIAnimationTest, FadeUsesACanvasGroupAlreadyThereAndLeavesIt) {
    auto& group = panel->add<eng::CanvasGroup>();
    group.alpha(0.2f);
    // This shorter form takes only the target and the duration, so the fade starts at the present
    // 0.2. Since the group was there before, it keeps blocking raycasts and survives the end.
    common::UIAnimation::Alpha(*panel, 1, 0.1f).Play();  // from the current opacity
    h.step();
    EXPECT_GT(group.alpha(), 0.2f);
    h.advance(0.1f);
    EXPECT_EQ(panel->get<eng::CanvasGroup>(), &group);
    EXPECT_TRUE(group.blocksRaycasts());
    EXPECT_EQ(group.alpha(), 1);
}

struct StyleCase {
    common::UIAnimation::Style style;
    float atHalf;
};

TEST_F(UIAnimationTest, EasingStylesAtHalfTime) {
    // Expected widths half way from 0 to 100: easing in gives 0.5 cubed, 12.5; easing out gives 1
    // minus that, 87.5; the custom curve reads 1.5 at its middle key and so gives 150.
    const StyleCase cases[] = {
        {common::UIAnimation::Style::Linear, 50},
        {common::UIAnimation::Style::EaseIn, 12.5f},
        {common::UIAnimation::Style::EaseOut, 87.5f},
        {common::UIAnimation::Style::Custom, 150},  // the curve overshoots and is not clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        auto& a = common::UIAnimation::Width(rect(), 0, 100, 1);
        a.style = c.style;
        a.animationCurve = common::AnimationCurve{{0, 0}, {0.5f, 1.5f}, {1, 1}};
        a.Play();
        h.advance(0.5f);
        EXPECT_NEAR(rect().sizeDelta().x, c.atHalf, 1e-3);
        // Stopping leaves the animation idle on the panel, so the next round's Width call hands
        // back this same object.
        a.Stop();
        a.style = common::UIAnimation::Style::Linear;  // taken over by the next case otherwise
    }
}

// Pairs the property that an animation should write with a neighbour that it must leave alone, in
// most cases the other axis of the same vector, so writing the whole vector would be noticed.
struct PropertyCase {
    Type type;
    std::function<float(eng::GameObject&)> written;
    std::function<float(eng::GameObject&)> untouched;
};

TEST_F(UIAnimationTest, EachTypeWritesOnlyItsOwnComponent) {
    const PropertyCase cases[] = {
        {Type::PositionX, [](auto& g) { return g.rect()->anchoredPosition().x; },
         [](auto& g) { return g.rect()->anchoredPosition().y; }},
        {Type::PositionY, [](auto& g) { return g.rect()->anchoredPosition().y; },
         [](auto& g) { return g.rect()->anchoredPosition().x; }},
        {Type::ScaleX, [](auto& g) { return g.localScale().x; },
         [](auto& g) { return g.localScale().y; }},
        {Type::ScaleY, [](auto& g) { return g.localScale().y; },
         [](auto& g) { return g.localScale().x; }},
        {Type::RotationZ, [](auto& g) { return g.localRotation(); },
         [](auto& g) { return g.localScale().z; }},
        {Type::Width, [](auto& g) { return g.rect()->sizeDelta().x; },
         [](auto& g) { return g.rect()->sizeDelta().y; }},
        {Type::Height, [](auto& g) { return g.rect()->sizeDelta().y; },
         [](auto& g) { return g.rect()->sizeDelta().x; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(common::UIAnimation::TypeName(c.type));
        // Read anew for each case, because earlier cases move these values: after PositionX has
        // finished, x stays at 40 and becomes the neighbour of PositionY.
        const float other = c.untouched(*panel);
        auto& a = common::UIAnimation::CreateAnimation(c.type, *panel, false, 0, 40, 1);
        a.Play();
        h.advance(0.5f);
        EXPECT_NEAR(c.written(*panel), 20, 1e-3);
        EXPECT_EQ(c.untouched(*panel), other);
        h.advance(0.5f);
        EXPECT_NEAR(c.written(*panel), 40, 1e-3);
        EXPECT_EQ(animations(*panel), 0u);
    }
}

// At 0.25 s the curve gives 0.5, an even mix of red and blue. At 0.5 s it gives 1.5, which
// unclamped would mean red -0.5 and blue 1.5; the blend stops at 1 and lands exactly on blue,
// whereas a width follows the overshoot.
TEST_F(UIAnimationTest, ColourBlendsAndClampsAnOvershootingCurve) {
    auto* image = panel->get<eng::Image>();
    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto& a = common::UIAnimation::Color(*image, red, blue, 1);
    a.style = common::UIAnimation::Style::Custom;
    a.animationCurve = common::AnimationCurve{{0, 0}, {0.25f, 0.5f}, {0.5f, 1.5f}, {1, 1}};
    a.Play();
    h.advance(0.25f);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-3);
    EXPECT_NEAR(image->color().b, 0.5f, 1e-3);
    h.advance(0.25f);
    EXPECT_EQ(image->color(), blue);
}

// Only the target is given, so the blend starts from the opaque green set just before; half way,
// both green and alpha are at 0.5.
TEST_F(UIAnimationTest, ColourFromTheCurrentColour) {
    auto* image = panel->get<eng::Image>();
    image->color({0, 1, 0, 1});
    common::UIAnimation::Color(*image, {0, 0, 0, 0}, 1).Play();
    h.advance(0.5f);
    EXPECT_NEAR(image->color().g, 0.5f, 1e-3);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-3);
}

TEST_F(UIAnimationTest, ZeroDurationJumpsToTheEndOnItsFirstUpdate) {
    auto& a = common::UIAnimation::PositionX(rect(), 0, 70, 0);
    a.OnAnimationFinished = note("done");
    a.Play();
    // Play alone changes nothing yet: x keeps its placed 10 until the first update, which jumps to
    // 70 and completes. With startOnFirstFrame the same jump happens inside Play.
    EXPECT_EQ(rect().anchoredPosition().x, 10);
    h.step();
    EXPECT_EQ(rect().anchoredPosition().x, 70);
    EXPECT_EQ(finished.size(), 1u);

    auto& b = common::UIAnimation::PositionX(rect(), 0, 90, 0);
    b.startOnFirstFrame = true;
    b.Play();
    EXPECT_EQ(rect().anchoredPosition().x, 90);  // inside the call
}

// The start value is written during the call even though a delay is set; only the movement waits
// for the half second.
TEST_F(UIAnimationTest, StartOnFirstFrameAppliesTheStartValueAtOnce) {
    auto& a = common::UIAnimation::Width(rect(), 0, 100, 1);
    a.startOnFirstFrame = true;
    a.startDelay = 0.5f;
    a.Play();
    EXPECT_EQ(rect().sizeDelta().x, 0);
}

TEST_F(UIAnimationTest, StartDelayWaitsGameTimeAndIsAbandonedWhenTheObjectIsDeactivated) {
    // The target equals the placed width, so the value alone cannot show when the animation ran.
    // An early start value would read 0, and completion is seen from the animation count.
    auto& a = common::UIAnimation::Width(rect(), 0, 100, 0);
    a.startDelay = 0.5f;
    a.Play();
    EXPECT_FALSE(a.IsPlaying());
    h.advance(0.45f);
    EXPECT_EQ(rect().sizeDelta().x, 100);  // untouched while waiting
    EXPECT_FALSE(a.IsPlaying());
    h.advance(0.1f);
    EXPECT_EQ(rect().sizeDelta().x, 100);
    EXPECT_EQ(animations(*panel), 0u);

    // The target of 30 would be reached within the half second if the delay had survived. The
    // width stays at 100, so deactivation cancels a waiting start and reactivation does not resume
    // it.
    auto& b = common::UIAnimation::Width(rect(), 0, 30, 0);
    b.startDelay = 0.2f;
    b.Play();
    panel->setActive(false);
    panel->setActive(true);
    h.advance(0.5f);
    EXPECT_EQ(rect().sizeDelta().x, 100);
    EXPECT_FALSE(b.IsPlaying());
}

// Unlike a waiting delay, a running animation survives deactivation: its elapsed time stands still
// at 0.5 s during the two inactive seconds, and a further 0.25 s brings the width to 75.
TEST_F(UIAnimationTest, InactiveObjectPausesTheAdvance) {
    auto& a = common::UIAnimation::Width(rect(), 0, 100, 1);
    a.Play();
    h.advance(0.5f);
    panel->setActive(false);
    h.advance(2);
    panel->setActive(true);
    EXPECT_NEAR(rect().sizeDelta().x, 50, 1e-3);
    h.advance(0.25f);
    EXPECT_NEAR(rect().sizeDelta().x, 75, 1e-3);
}

TEST_F(UIAnimationTest, FrozenGameClockHoldsAnimationsAndDelays) {
    auto& a = common::UIAnimation::Width(rect(), 0, 100, 1);
    a.startDelay = 0.1f;
    a.Play();
    h.engine->time().timeScale(0);
    h.advance(1);
    EXPECT_FALSE(a.IsPlaying());
    h.engine->time().timeScale(1);
    // The 0.6 s cover the 0.1 s delay and half of the one-second run, hence 50.
    h.advance(0.6f);
    EXPECT_NEAR(rect().sizeDelta().x, 50, 1e-3);
}

TEST_F(UIAnimationTest, ReverseLoopGoesBackAndForthWithoutEndOrCompletion) {
    auto& a = common::UIAnimation::ScaleX(rect(), 0, 1, 0.5f);
    a.loopType = common::UIAnimation::LoopType::Reverse;
    a.OnAnimationFinished = note("never");
    a.Play();
    const float tolerance = 0.1f;  // the turn may land a frame late
    // Each leg lasts 0.5 s; even legs climb from 0 to 1 and odd ones come back. The single step in
    // the middle samples the direction by comparing two neighbouring frames.
    for (int leg = 0; leg < 6; ++leg) {
        h.advance(0.25f);
        EXPECT_NEAR(panel->localScale().x, 0.5f, tolerance) << "leg " << leg;
        const float before = panel->localScale().x;
        h.step();
        const bool rising = leg % 2 == 0;
        EXPECT_EQ(panel->localScale().x > before, rising) << "leg " << leg;
        // Subtracts the frame spent on the direction check, so each round of the loop stays at 0.5
        // s and in line with the turns.
        h.advance(0.25f - h.dt);
        EXPECT_NEAR(panel->localScale().x, rising ? 1 : 0, tolerance) << "leg " << leg;
    }
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(animations(*panel), 1u);
}

TEST_F(UIAnimationTest, RepeatLoopStartsOverFromTheStartValue) {
    auto& a = common::UIAnimation::PositionY(rect(), 0, 10, 0.5f);
    a.loopType = common::UIAnimation::LoopType::Repeat;
    a.Play();
    // 0.1 s into the second pass the value is about 2, so it restarted from 0 and did not turn
    // back from 10. At 0.85 s it is 0.35 s into that pass, which gives 7; the tolerance allows for
    // a late restart.
    h.advance(0.6f);
    EXPECT_LT(rect().anchoredPosition().y, 3);
    h.advance(0.25f);
    EXPECT_NEAR(rect().anchoredPosition().y, 7, 1);
}

// A second request does not add a competing animation; it returns the running one with a new
// target. The fade then continues from the opacity on screen, about 0.125, and not from its old
// start. As the callback is replaced too, "in" is never reported.
TEST_F(UIAnimationTest, NewRequestOfTheSameTypeTakesOverTheRunningOne) {
    auto& in = common::UIAnimation::Alpha(*panel, 0, 1, 1);
    in.style = common::UIAnimation::Style::EaseIn;
    in.OnAnimationFinished = note("in");
    in.Play();
    h.advance(0.5f);
    const float now = panel->get<eng::CanvasGroup>()->alpha();  // 0.125 with ease-in

    auto& out = common::UIAnimation::Alpha(*panel, 0, 0.5f);
    EXPECT_EQ(&out, &in);
    EXPECT_EQ(out.style, common::UIAnimation::Style::EaseIn);  // nothing else is reset
    // Needed because the takeover keeps the old easing; the check for half of the opacity at half
    // time holds only for a linear run.
    out.style = common::UIAnimation::Style::Linear;
    out.OnAnimationFinished = note("out");
    out.Play();
    EXPECT_NEAR(out.fromValue, now, 1e-4);
    EXPECT_EQ(out.toValue, 0);
    h.advance(0.25f);
    EXPECT_NEAR(panel->get<eng::CanvasGroup>()->alpha(), now / 2, 1e-3);
    h.advance(0.25f);
    EXPECT_EQ(finished, std::vector<std::string>{"out:panel"});
    EXPECT_EQ(animations(*panel), 0u);
}

TEST_F(UIAnimationTest, CompletionMayStartAFreshAnimationOfTheSameType) {
    common::UIAnimation* second = nullptr;
    bool firstMarked = false;
    auto& first = common::UIAnimation::Height(rect(), 0, 10, 0.1f);
    first.OnAnimationFinished = [&](eng::GameObject& g) {
        // Captured here because first is freed at the end of the frame and may not be read
        // afterwards. The finished animation is marked before its callback runs, which is why the
        // request below gets a new object and not the old one.
        firstMarked = first.isDestroyed;  // still in memory until the end of this frame
        second = &common::UIAnimation::Height(*g.rect(), 10, 0, 0.1f);
        EXPECT_NE(second, &first);  // the finished one is skipped
        second->Play();
    };
    first.Play();
    h.advance(0.1f);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(firstMarked);
    EXPECT_EQ(animations(*panel), 1u);
    h.advance(0.1f);
    EXPECT_EQ(rect().sizeDelta().y, 0);
    EXPECT_EQ(animations(*panel), 0u);
}

// A stopped animation neither completes nor removes itself: the width stays at the 50 reached
// after half a second, the callback does not run, and the component can be used again.
TEST_F(UIAnimationTest, StopKeepsTheValueAndSkipsCompletion) {
    auto& a = common::UIAnimation::Width(rect(), 0, 100, 1);
    a.OnAnimationFinished = note("stopped");
    a.Play();
    h.advance(0.5f);
    a.Stop();
    h.advance(1);
    EXPECT_NEAR(rect().sizeDelta().x, 50, 1e-3);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(animations(*panel), 1u);  // stays, idle
}

struct RefusalCase {
    Type type;
    std::string line;
};

TEST_F(UIAnimationTest, MissingPartRefusesToPlayWithOneErrorLine) {
    const RefusalCase cases[] = {
        {Type::PositionX, "[UIAnimation] Cannot play PositionX on bare: no RectTransform"},
        {Type::Height, "[UIAnimation] Cannot play Height on bare: no RectTransform"},
        {Type::Color, "[UIAnimation] Cannot play Color on bare: no Graphic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // With a duration of 0, a play that was wrongly accepted would already take effect in the
        // next step, so the unchanged position is a real check.
        auto& a = common::UIAnimation::CreateAnimation(c.type, *bare, false, 0, 5, 0);
        a.Play();
        EXPECT_FALSE(a.IsPlaying());
        EXPECT_TRUE(h.logged(c.line));
        h.step();
        EXPECT_EQ(bare->get<common::UIAnimation>(), &a);  // stays on its object, idle
        EXPECT_EQ(bare->localPosition(), (eng::Vec3{}));
        // Removes this case's animation before the next one, so that the lookup on bare finds the
        // one just created.
        a.destroy();
        h.step();
    }
}

// Rotation belongs to the object itself and not to a rectangle, so the bare object that refuses
// position and height can still turn.
TEST_F(UIAnimationTest, TransformTypesNeedNoRectangle) {
    common::UIAnimation::CreateAnimation(Type::RotationZ, *bare, false, 0, 90, 0).Play();
    h.step();
    EXPECT_EQ(bare->localRotation(), 90);
}

// Losing the group does not end the animation; it goes on updating and logs the same line in each
// of the three frames.
TEST_F(UIAnimationTest, VanishedCanvasGroupIsReportedEveryFrame) {
    common::UIAnimation::Alpha(*panel, 0, 1, 1).Play();
    panel->get<eng::CanvasGroup>()->destroy();
    h.step(3);
    long lines = 0;
    for (const auto& t : h.logTexts()) lines += t == "Canvas Group Null: panel";
    EXPECT_EQ(lines, 3);
}

// Animations placed with the scene, as opposed to those made by a request in code. No frame is
// stepped in SetUp, so each test decides when playOnStart takes effect.
struct SceneAnimationTest : ::testing::Test {
    std::vector<std::string> finished;
    test::Harness h;
    eng::GameObject* panel = nullptr;
    common::UIAnimation* slideIn = nullptr;
    common::UIAnimation* fadeIn = nullptr;
    common::UIAnimation* other = nullptr;

    void SetUp() override {
        h.load("UI", [&](eng::Scene& s) {
            panel = &s.create("panel");
            panel->add<eng::RectTransform>().place({0, 0}, {100, 100});
            slideIn = &panel->add<common::UIAnimation>();
            slideIn->id = "show";
            slideIn->type = Type::PositionX;
            slideIn->fromValue = -100;
            slideIn->toValue = 0;
            slideIn->duration = 0.5f;
            slideIn->playOnStart = true;
            fadeIn = &panel->add<common::UIAnimation>();
            fadeIn->id = "show";
            fadeIn->type = Type::Alpha;
            fadeIn->toValue = 1;
            fadeIn->duration = 0.5f;
            other = &panel->add<common::UIAnimation>();
            other->id = "hide";
            other->type = Type::ScaleX;
            other->fromValue = 1;
            other->toValue = 0;
            other->duration = 0.5f;
        });
    }
};

// Only the animation with playOnStart begins, although fadeIn shares its id. After finishing, it
// goes idle and keeps its place on the panel.
TEST_F(SceneAnimationTest, PlayOnStartRunsAndStaysForAnotherPlay) {
    h.step();
    EXPECT_TRUE(slideIn->IsPlaying());
    EXPECT_FALSE(fadeIn->IsPlaying());
    h.advance(0.5f);
    EXPECT_EQ(panel->rect()->anchoredPosition().x, 0);
    EXPECT_FALSE(slideIn->IsPlaying());
    EXPECT_EQ(panel->getAll<common::UIAnimation>().size(), 3u);  // not code-made: kept
}

TEST_F(SceneAnimationTest, ByIdOperationsReachOnlyTheirAnimations) {
    h.step();
    // Results come in the order in which the animations were attached.
    EXPECT_EQ(common::UIAnimation::GetAnimationsById(*panel, "show"),
              (std::vector<common::UIAnimation*>{slideIn, fadeIn}));
    EXPECT_EQ(common::UIAnimation::GetAnimation(*panel, Type::ScaleX), other);
    EXPECT_EQ(common::UIAnimation::GetAnimation(*panel, Type::Width), nullptr);

    common::UIAnimation::PlayAllById(*panel, "show");
    EXPECT_TRUE(slideIn->IsPlaying());
    EXPECT_TRUE(fadeIn->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    common::UIAnimation::StopAllById(*panel, "show");
    EXPECT_FALSE(slideIn->IsPlaying());
    EXPECT_FALSE(fadeIn->IsPlaying());
    // A by-id request does not create anything.
    EXPECT_TRUE(common::UIAnimation::GetAnimationsById(*panel, "missing").empty());
    EXPECT_EQ(panel->getAll<common::UIAnimation>().size(), 3u);
}

TEST_F(SceneAnimationTest, DestroyAllRemovesEveryAnimationAndTheGroupItAddedWithoutCompletion) {
    fadeIn->OnAnimationFinished = [&](eng::GameObject&) { finished.push_back("fade"); };
    h.step();
    fadeIn->Play();
    ASSERT_NE(panel->get<eng::CanvasGroup>(), nullptr);
    common::UIAnimation::DestroyAllAnimations(*panel);
    // The marks are set within the call, and lookups skip marked animations at once, but the
    // components leave the panel only during the next step. These pointers must not be read after
    // it.
    EXPECT_TRUE(slideIn->isDestroyed && fadeIn->isDestroyed && other->isDestroyed);
    EXPECT_EQ(common::UIAnimation::GetAnimation(*panel, Type::Alpha), nullptr);
    h.step();
    EXPECT_TRUE(panel->getAll<common::UIAnimation>().empty());
    EXPECT_EQ(panel->get<eng::CanvasGroup>(), nullptr);
    EXPECT_TRUE(finished.empty());
}

// The request reuses the scene's own ScaleX animation and sets destroyOnFinish on it. One that
// would otherwise stay for another play is therefore removed once this run ends.
TEST_F(SceneAnimationTest, CodeRequestTakesOverAScenePlacedAnimationOfThatType) {
    h.step();
    auto& a = common::UIAnimation::ScaleX(*panel->rect(), 2, 0.1f);
    EXPECT_EQ(&a, other);
    EXPECT_TRUE(a.destroyOnFinish);
}

TEST(AnimationCurveTest, StraightLinesBetweenKeysAndFlatOutside) {
    // Without keys the curve reads 0. The keys arrive out of order and are kept sorted, and a
    // second key at 0.5 replaces the first, leaving (0, 0), (0.5, 4) and (1, 10). At 0.75 that is
    // half way from 4 to 10, so 7; outside the keys the nearest end value holds.
    common::AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(0.5f), 0);
    curve.AddKey(1, 10);
    curve.AddKey(0, 0);
    curve.AddKey(0.5f, 2);
    curve.AddKey(0.5f, 4);  // replaces
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1].value, 4);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.25f), 2);
    EXPECT_EQ(curve.Evaluate(0.75f), 7);
    EXPECT_EQ(curve.Evaluate(2), 10);
    EXPECT_EQ(common::AnimationCurve::Linear(0, 1, 1, 0).Evaluate(0.25f), 0.75f);
}

}  // namespace
