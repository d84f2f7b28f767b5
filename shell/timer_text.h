// A clock label: counts seconds up or down once a second and says when a countdown is over.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace shell {

class TimerText : public eng::Behaviour {
public:
    // Scene data.
    bool countUp = false;
    bool runOnStart = false;
    int timeValue = 0;  // seconds
    bool showHour = false;
    bool showMinute = true;
    bool showSecond = true;

    eng::Signal<> onCountDownComplete;
    bool isRunning = false;

    void Run();
    void Stop() { isRunning = false; }
    // Negative values become 0.
    void SetTime(int value);
    void AddTime(int value);
    // Writes the time to the text element on this object.
    void UpdateText();
    // "hh:mm:ss", "hh:mm" or "mm:ss" by the show switches; whole days are dropped.
    std::string Format() const;

    void onStart() override;
    void onDisable() override { isRunning = false; }

private:
    eng::Routine Tick(int run);
    int run_ = 0;  // each Run gets its own number, so a stopped routine cannot come back
};

}  // namespace shell
