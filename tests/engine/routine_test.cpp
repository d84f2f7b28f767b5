// Routines: waits in scaled and unscaled time, owners that go away, frame waits.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/harness.h"

namespace {

struct Owner : eng::Behaviour {};

// The tag is taken by value because the coroutine keeps its own copy across the wait; `out` is
// only a pointer, so the vector must outlive the routine.
eng::Routine afterSeconds(float s, std::vector<std::string>* out, std::string tag) {
    co_await eng::WaitSeconds{s};
    out->push_back(tag);
}

// Counts before it waits, so starting it already adds one and each later resume adds another.
eng::Routine ticks(int* count) {
    while (true) {
        ++*count;
        co_await eng::WaitFrame{};
    }
}

struct RoutineTest : ::testing::Test {
    // Declared before the harness and so destroyed after it, as routines hold this vector's
    // address.
    std::vector<std::string> ran;
    test::Harness h;
    Owner* owner = nullptr;
    void SetUp() override {
        h.load("S", [&](eng::Scene& s) { owner = &s.create("owner").add<Owner>(); });
    }
};

TEST_F(RoutineTest, SecondsWaitRunsAfterGameTimeAndZeroWaitsAFrame) {
    owner->startRoutine(afterSeconds(0.3f, &ran, "late"));
    owner->startRoutine(afterSeconds(0, &ran, "zero"));
    EXPECT_TRUE(ran.empty());  // never inside the call
    h.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"zero"}));
    h.step(16);  // 17 frames of 1/60 s: not yet 0.3 s
    EXPECT_EQ(ran.size(), 1u);
    // The 18th frame reaches 18/60 = 0.3 s; after 17 it was about 0.283 s.
    h.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "late"}));
}

TEST_F(RoutineTest, FrozenTimeScaleHoldsScaledWaitsButNotRealOnes) {
    // The lambda captures nothing and takes the vector as a parameter: parameters are copied into
    // the coroutine, while captures would stay in the lambda object.
    auto real = [](std::vector<std::string>* out) -> eng::Routine {
        co_await eng::WaitRealSeconds{0.1f};
        out->push_back("real");
    };
    h.engine->time().timeScale(0);
    owner->startRoutine(afterSeconds(0.1f, &ran, "scaled"));
    owner->startRoutine(real(&ran));
    h.advance(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"real"}));
    h.engine->time().timeScale(1);
    h.advance(0.12f);
    EXPECT_EQ(ran, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, DeactivatedOrDestroyedOwnerNeverRuns) {
    owner->startRoutine(afterSeconds(0.1f, &ran, "a"));
    // Switching off drops the routine for good; switching on again at once does not bring it back.
    owner->gameObject().setActive(false);
    owner->gameObject().setActive(true);
    h.advance(0.2f);
    EXPECT_TRUE(ran.empty());
    owner->startRoutine(afterSeconds(0.1f, &ran, "b"));
    owner->gameObject().destroy();
    h.advance(0.2f);
    EXPECT_TRUE(ran.empty());
}

TEST_F(RoutineTest, StopAllFromInsideARunningRoutineIsSafe) {
    int count = 0;
    auto selfStop = [](Owner* o, int* c) -> eng::Routine {
        co_await eng::WaitFrame{};
        ++*c;
        o->stopAllRoutines();
        // The routine has just stopped itself, so it suspends here and the increment below never
        // runs.
        co_await eng::WaitFrame{};
        ++*c;
    };
    owner->startRoutine(selfStop(owner, &count));
    owner->startRoutine(ticks(&count));
    h.step(3);
    // ticks ran once at start; the next frame selfStop ran first and stopped both.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(owner->hasRoutines());
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterDrawingTheSameFrame) {
    auto eof = [](eng::Engine* e, long* frame) -> eng::Routine {
        co_await eng::WaitEndOfFrame{};
        *frame = e->time().frameCount();
    };
    long frame = -1;
    h.step();
    owner->startRoutine(eof(h.engine.get(), &frame));
    h.step();
    // After a single step `frame` would still be -1 if the wait ran over into the next frame.
    EXPECT_EQ(frame, h.engine->time().frameCount());
}

}  // namespace
