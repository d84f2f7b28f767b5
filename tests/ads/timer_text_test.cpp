// The clock label: formats, counting down and up, stopping and restarting.
#include "shell/timer_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

// Runs the clock label on frame time and checks its text, its value and how often it completes.
// build() places the text and the timer on one object, sets the starting value before the first
// frame and leaves the timer stopped until a test calls Run(). watch() steps frame by frame and
// notes each change of text, while h.advance() serves where only the final value matters.
struct TimerTextTest : ::testing::Test {
    std::vector<std::string> seen;
    int completions = 0;
    test::Harness h;
    shell::TimerText* timer = nullptr;
    eng::Text* text = nullptr;

    void build(int value, bool countUp = false) {
        h.load("S", [&](eng::Scene& s) {
            auto& g = s.create("clock");
            g.add<eng::RectTransform>();
            text = &g.add<eng::Text>("", 40);
            timer = &g.add<shell::TimerText>();
            timer->timeValue = value;
            timer->countUp = countUp;
            timer->onCountDownComplete.subscribe([this] { ++completions; });
        });
        h.step();
    }
    // Steps through the given seconds, noting each new text.
    void watch(float seconds) {
        // Adding a half rounds to the nearest frame: a quotient of 209.99 would otherwise be cut
        // to 209.
        const int frames = static_cast<int>(seconds / h.dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            h.step();
            // Repeated texts collapse into one entry, so the list shows the order of values and
            // not how long each stayed.
            if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
        }
    }
};

TEST_F(TimerTextTest, FormatsByTheShowSwitches) {
    build(0);
    struct Case {
        int value;
        bool h, m, s;
        const char* text;
    };
    // 3725 = 3600 + 2 * 60 + 5, and 90061 = 86400 + 3600 + 60 + 1.
    const Case cases[] = {
        {3725, true, true, true, "01:02:05"},
        {3725, true, true, false, "01:02"},
        {3725, false, true, true, "02:05"},     // minutes wrap as hours do    {3725, false, false,
                                                // false, "02:05"},
        {90061, true, true, true, "01:01:01"},  // whole days are dropped
        {59, false, true, true, "00:59"},
    };
    for (const Case& c : cases) {
        timer->showHour = c.h;
        timer->showMinute = c.m;
        timer->showSecond = c.s;
        // SetTime also redraws the text, so the switches have to be set first.
        timer->SetTime(c.value);
        EXPECT_EQ(text->text(), c.text) << c.value;
    }
}

TEST_F(TimerTextTest, CountsDownAndCompletesOneSecondAfterZero) {
    build(3);
    timer->Run();
    watch(3.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(completions, 0);
    // 3.5 + 0.4 = 3.9 s, still short of the fourth second.
    watch(0.4f);
    EXPECT_EQ(completions, 0);
    watch(0.2f);  // 4 s after the start: one second after 0 was shown
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer->isRunning);
    watch(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTextTest, RunAtZeroCompletesAtOnceAndNegativeTimesBecomeZero) {
    build(0);
    timer->SetTime(-5);
    EXPECT_EQ(timer->timeValue, 0);
    timer->Run();
    // No frame has run since Run(), so completion comes from within the call.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer->isRunning);
}

TEST_F(TimerTextTest, CountsUpAndAddsTime) {
    build(10, true);
    timer->Run();
    // Three ticks, 10 to 13; the extra 0.05 s absorbs rounding in the summed frame times.
    h.advance(3.05f);
    EXPECT_EQ(timer->timeValue, 13);
    timer->AddTime(-20);
    // 13 - 20 would be -7 and is held at 0. Reaching 0 this way while counting up is not a
    // completion.
    EXPECT_EQ(timer->timeValue, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TimerTextTest, StopThenRunAgainKeepsOneTick) {
    build(100);
    timer->Run();
    h.advance(0.5f);
    timer->Stop();
    // The new routine ticks at 1.5, 2.5 and 3.5 s. Had the old one lived on, its ticks at 1, 2 and
    // 3 s would have brought the value to 94.
    timer->Run();  // before the old routine has noticed the stop
    h.advance(3.05f);
    // One tick a second, not two: 100 -> 97 in three seconds and a half.
    EXPECT_EQ(timer->timeValue, 97);
}

TEST_F(TimerTextTest, DisablingStops) {
    build(100);
    timer->Run();
    h.advance(1.05f);
    timer->gameObject().setActive(false);
    EXPECT_FALSE(timer->isRunning);
    h.advance(3);
    // One tick came before the object was disabled, and the three seconds after it add none.
    EXPECT_EQ(timer->timeValue, 99);
}

}  // namespace
