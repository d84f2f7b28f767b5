// A guarded scheduler of the same shape as Timer, plus a small accumulating alarm.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace common {

class TimerBlock {
public:
    using Task = std::function<void()>;
    TimerBlock() = delete;

    // As Timer::Schedule, but only when owner's object is active in the scene.
    static void Schedule(eng::Behaviour& owner, float delay, Task task);
    // Stops every routine running on owner (not only the ones started here), when it is active.
    static void StopSchedule(eng::Behaviour& owner);

    // Goes off once the accumulated time passes alarmTime, then starts counting again from 0.
    struct Alarm {
        float alarmTime = 0;
        float currentTime = 0;

        Alarm() = default;
        explicit Alarm(float alarm) : alarmTime(alarm) {}
        bool Tick(float dt);
        void Clear() { currentTime = 0; }
    };
};

}  // namespace common
