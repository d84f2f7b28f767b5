// Tweens: easing, completion, speed, paths, frozen time and targets that go away.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "tests/support/harness.h"

namespace {

// Starts tweens on objects in a small scene, moves time forward through the harness and reads the
// objects' transforms back. SetUp loads a fresh scene before each fixture test and keeps a pointer
// to its one object, which stays at the origin until a tween moves it. Expected positions are
// worked out from elapsed time, so intermediate ones are compared with a tolerance and final ones
// exactly or nearly so. The easing curves are also checked directly, without a scene.
struct TweenTest : ::testing::Test {
    test::Harness h;
    eng::GameObject* piece = nullptr;
    void SetUp() override {
        h.load("S", [&](eng::Scene& s) { piece = &s.create("piece"); });
    }
};

TEST_F(TweenTest, LinearMoveReachesTargetAndCompletesOnce) {
    int done = 0;
    h.engine->tweens().moveTo(*piece, {2, 0, 0}, 0.5f).ease(eng::Ease::Linear).onComplete([&] {
        ++done;
    });
    h.advance(0.25f);
    // Half of the 0.5 seconds has passed, so a linear move to 2 should be near 1.
    EXPECT_NEAR(piece->localPosition().x, 1, 0.05);
    // The total is now 0.55 seconds, past the end. The exact comparison below shows that the move
    // stops on its target without overshooting, and the count that a finished tween is dropped.
    h.advance(0.3f);
    EXPECT_EQ(piece->localPosition(), (eng::Vec3{2, 0, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(h.engine->tweens().count(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsExponentialOut) {
    h.engine->tweens().moveTo(*piece, {1, 0, 0}, 1);
    h.advance(0.5f);
    // At half time the curve gives 1 - 2^(-10 * 0.5) = 1 - 0.03125, about 0.969.
    EXPECT_NEAR(piece->localPosition().x, 1 - std::pow(2.f, -5.f), 0.02);
}

TEST_F(TweenTest, SpeedBasedMoveTakesDistanceOverSpeed) {
    bool done = false;
    h.engine->tweens()
        .moveBy(*piece, {0, 5, 0}, 5)
        .speedBased()
        .ease(eng::Ease::Linear)
        .onComplete([&] { done = true; });
    // With speedBased the last argument of moveBy is a speed: 5 units at 5 a second take 1 second.
    // The move is therefore unfinished at 0.9 and done at 1.05.
    h.advance(0.9f);
    EXPECT_FALSE(done);
    h.advance(0.15f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(piece->localPosition().y, 5);
}

TEST_F(TweenTest, PathPassesThroughItsPoints) {
    h.engine->tweens().movePath(*piece, {{1, 0, 0}, {1, 1, 0}}, 1).ease(eng::Ease::Linear);
    // The path begins at the piece's own position, so it has two legs of length 1 and half time
    // falls on the corner (1, 0, 0).
    h.advance(0.5f);
    EXPECT_NEAR(piece->localPosition().x, 1, 0.03);
    EXPECT_NEAR(piece->localPosition().y, 0, 0.03);
    h.advance(0.6f);
    EXPECT_EQ(piece->localPosition(), (eng::Vec3{1, 1, 0}));
}

TEST_F(TweenTest, PathMovesAtOneSpeedWhateverThePointSpacing) {
    // A straight path with a short first stretch and a long second one, at 3 units a second:
    // after half the time the piece is half way along, not at the middle point.
    h.engine->tweens()
        .movePath(*piece, {{1, 0, 0}, {3, 0, 0}}, 3)
        .speedBased()
        .ease(eng::Ease::Linear);
    h.advance(0.5f);
    EXPECT_NEAR(piece->localPosition().x, 1.5f, 0.06f);
    // At 0.75 seconds the piece has covered 0.75 * 3 = 2.25 units. Equal time per leg would put it
    // at 2 instead.
    h.advance(0.25f);
    EXPECT_NEAR(piece->localPosition().x, 2.25f, 0.06f);
}

TEST_F(TweenTest, FrozenTimeHoldsScaledTweensOnly) {
    auto& other = h.scene().create("other");
    h.engine->time().timeScale(0);
    h.engine->tweens().scaleTo(*piece, {2, 2, 2}, 0.2f);
    h.engine->tweens().scaleTo(other, {2, 2, 2}, 0.2f).unscaled();
    // Longer than the 0.2 second tweens, so the unscaled one finishes while the scaled one has not
    // moved at all.
    h.advance(0.5f);
    EXPECT_EQ(piece->localScale(), (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(other.localScale(), (eng::Vec3{2, 2, 2}));
}

TEST_F(TweenTest, DestroyedTargetStopsSilentlyAndKillSkipsCompletion) {
    bool done = false;
    h.engine->tweens().moveTo(*piece, {1, 0, 0}, 0.1f).onComplete([&] { done = true; });
    piece->destroy();
    h.advance(0.2f);
    EXPECT_FALSE(done);

    auto& g = h.scene().create("g");
    auto& t = h.engine->tweens().moveTo(g, {1, 0, 0}, 0.1f).onComplete([&] { done = true; });
    // Killed before any time passes, so the object must still be at the origin: kill neither jumps
    // to the target nor calls onComplete.
    t.kill();
    h.advance(0.2f);
    EXPECT_FALSE(done);
    EXPECT_EQ(g.localPosition(), (eng::Vec3{}));
}

TEST(Ease, NamedCurvesHitTheirEnds) {
    // Walks the enum by number, which relies on its values running without gaps from 0 to
    // OutBounce as the last curve.
    for (int e = 0; e <= static_cast<int>(eng::Ease::OutBounce); ++e) {
        EXPECT_NEAR(eng::applyEase(static_cast<eng::Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(eng::applyEase(static_cast<eng::Ease>(e), 1), 1, 1e-5) << e;
    }
    EXPECT_LT(eng::applyEase(eng::Ease::InBack, 0.2f), 0);  // in-back dips below the start
}

}  // namespace
