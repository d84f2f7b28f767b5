// Timed tasks: delays in scaled game time, owners that go away, the guarded variant and its alarm.
#include "common/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/timer_block.h"
#include "engine/core/engine.h"
#include "tests/support/harness.h"

namespace {

struct Owner : eng::Behaviour {};

struct TimerTest : ::testing::Test {
    // Declared before the harness so that it is destroyed after it; pending tasks hold a pointer
    // to this fixture and write here.
    std::vector<std::string> ran;
    test::Harness h;
    Owner* owner = nullptr;
    void SetUp() override {
        h.load("S", [&](eng::Scene& s) { owner = &s.create("owner").add<Owner>(); });
        h.step();
    }
    // The tag is captured by value because the task runs long after this call has returned.
    common::Timer::Task note(std::string tag) {
        return [this, tag] { ran.push_back(tag); };
    }
};

TEST_F(TimerTest, ZeroDelayRunsInALaterFrameNeverInsideTheCall) {
    common::Timer::Schedule(*owner, 0, note("zero"));
    EXPECT_TRUE(ran.empty());
    h.step();
    EXPECT_EQ(ran, std::vector<std::string>{"zero"});
    h.step(5);
    EXPECT_EQ(ran.size(), 1u);  // once only
}

TEST_F(TimerTest, DelayRunsOutInGameTime) {
    common::Timer::Schedule(*owner, 0.3f, note("late"));
    h.step(17);  // 0.283 s
    EXPECT_TRUE(ran.empty());
    h.step();  // 0.3 s
    EXPECT_EQ(ran, std::vector<std::string>{"late"});
}

// The two seconds advanced at scale 0 count for nothing, but the task is kept and runs once the
// clock moves again.
TEST_F(TimerTest, FrozenTimeScaleHoldsTheDelay) {
    common::Timer::Schedule(*owner, 0.3f, note("late"));
    h.engine->time().timeScale(0);
    h.advance(2);
    EXPECT_TRUE(ran.empty());
    h.engine->time().timeScale(1);
    h.advance(0.3f);
    EXPECT_EQ(ran, std::vector<std::string>{"late"});
}

// The task asked for second is due first, so the result follows due time and not call order.
TEST_F(TimerTest, TasksRunInDueOrderAndALaterOneCancelsNothing) {
    common::Timer::Schedule(*owner, 1, note("one"));
    common::Timer::Schedule(*owner, 0.5f, note("half"));
    h.advance(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"half", "one"}));
}

TEST_F(TimerTest, TaskMayScheduleAnotherOnTheSameOwner) {
    common::Timer::Schedule(*owner, 0.1f, [&] {
        ran.push_back("first");
        // A zero delay asked for inside a running task still waits for a later frame, which is why
        // "second" is missing until the extra step.
        common::Timer::Schedule(*owner, 0, note("second"));
    });
    h.advance(0.1f);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    h.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

// Three cases share one empty list: an owner inactive at the call, one switched off and on without
// a frame in between, and one destroyed. Reactivating the owner does not bring a dropped task
// back.
TEST_F(TimerTest, OwnerThatIsOrGoesAwayNeverRunsTheTask) {
    owner->gameObject().setActive(false);
    common::Timer::Schedule(*owner, 0, note("inactive"));
    owner->gameObject().setActive(true);
    h.advance(0.2f);

    common::Timer::Schedule(*owner, 0.1f, note("deactivated"));
    owner->gameObject().setActive(false);
    owner->gameObject().setActive(true);
    h.advance(0.2f);

    common::Timer::Schedule(*owner, 0.1f, note("destroyed"));
    owner->gameObject().destroy();
    h.advance(0.2f);
    EXPECT_TRUE(ran.empty());
}

// "active" is lost when its owner is deactivated, "inactive" is refused at the call, and only
// "again", asked for after reactivation, runs.
TEST_F(TimerTest, BlockScheduleSkipsAnInactiveOwner) {
    common::TimerBlock::Schedule(*owner, 0.1f, note("active"));
    owner->gameObject().setActive(false);
    common::TimerBlock::Schedule(*owner, 0.1f, note("inactive"));
    owner->gameObject().setActive(true);
    common::TimerBlock::Schedule(*owner, 0.1f, note("again"));
    h.advance(0.2f);
    EXPECT_EQ(ran, std::vector<std::string>{"again"});
}

// Both kinds of task run as routines of the owner, so this stop also ends those started through
// Timer.
TEST_F(TimerTest, BlockStopScheduleStopsEveryRoutineOfTheOwner) {
    common::Timer::Schedule(*owner, 0.1f, note("timer"));
    common::TimerBlock::Schedule(*owner, 0.1f, note("block"));
    common::TimerBlock::StopSchedule(*owner);
    EXPECT_FALSE(owner->hasRoutines());
    h.advance(0.2f);
    EXPECT_TRUE(ran.empty());
}

// With an alarm time of 1, two ticks of 0.5 reach 1 and stay quiet; the third reaches 1.5, goes
// off and restarts from 0, dropping the extra 0.5. These steps are exact in binary, so the
// equality checks hold.
TEST(TimerBlockAlarm, GoesOffOnlyWhenStrictlyPastTheAlarmTimeThenRestarts) {
    common::TimerBlock::Alarm alarm(1);
    EXPECT_EQ(alarm.currentTime, 0);
    EXPECT_FALSE(alarm.Tick(0.5f));
    EXPECT_FALSE(alarm.Tick(0.5f));  // exactly 1: not past it yet
    EXPECT_EQ(alarm.currentTime, 1);
    EXPECT_TRUE(alarm.Tick(0.5f));
    EXPECT_EQ(alarm.currentTime, 0);
    EXPECT_FALSE(alarm.Tick(0.75f));
    // Without Clear the two ticks of 0.75 would add up to 1.5 and set the alarm off.
    alarm.Clear();
    EXPECT_EQ(alarm.currentTime, 0);
    EXPECT_FALSE(alarm.Tick(0.75f));

    common::TimerBlock::Alarm empty;
    EXPECT_TRUE(empty.Tick(0.01f));
}

}  // namespace
