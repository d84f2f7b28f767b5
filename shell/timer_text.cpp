// The clock label.
#include "shell/timer_text.h"

#include <climits>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"

namespace shell {

namespace {

// Shows timeValue as a clock and lets Run start a once-a-second routine that changes it. Tick
// writes the label, waits, checks that its run is still the current one, then moves the time. Stop
// only clears isRunning; the waiting routine notices when it wakes.
std::string twoDigits(int a, int b) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", a, b);
    return buf;
}

std::string threeDigits(int a, int b, int c) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", a, b, c);
    return buf;
}

}  // namespace

std::string TimerText::Format() const {
    const int t = timeValue < 0 ? 0 : timeValue;
    // 90061 s is 25 h, 1 min and 1 s: 25 % 24 = 1, so the full label reads 01:01:01.
    const int h = t / 3600 % 24;
    const int m = t / 60 % 60;
    const int s = t % 60;
    if (showHour && showMinute && showSecond) return threeDigits(h, m, s);
    if (showHour && showMinute) return twoDigits(h, m);
    return twoDigits(m, s);
}

void TimerText::UpdateText() {
    if (auto* text = gameObject().get<eng::Text>()) text->text(Format());
}

void TimerText::SetTime(int value) {
    timeValue = value < 0 ? 0 : value;
    UpdateText();
}

void TimerText::AddTime(int value) {
    // Added in a wider type so that a large value meets the INT_MAX limit instead of overflowing.
    const long long sum = static_cast<long long>(timeValue) + value;
    SetTime(sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
}

void TimerText::onStart() {
    UpdateText();
    if (runOnStart) Run();
}

void TimerText::Run() {
    if (isRunning) return;
    if (timeValue <= 0) {
        onCountDownComplete.emit();
        return;
    }
    isRunning = true;
    // After Stop and a new Run within one second, the old routine wakes with a lower number and
    // ends.
    startRoutine(Tick(++run_));
}

eng::Routine TimerText::Tick(int run) {
    while (isRunning && run == run_) {
        UpdateText();
        co_await eng::WaitSeconds{1};
        if (!isRunning || run != run_) break;
        if (countUp) {
            if (timeValue < INT_MAX) ++timeValue;
        } else if (timeValue == 0) {
            // From 2 the label shows 2, 1 and 0 for a second each, then completion comes. The flag
            // is cleared first so that a handler may call Run again.
            isRunning = false;
            onCountDownComplete.emit();
        } else {
            --timeValue;
        }
    }
}

}  // namespace shell
