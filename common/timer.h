// Timed tasks: run an action once after a delay of game time, on an owner behaviour's frame loop.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace common {

class Timer {
public:
    using Task = std::function<void()>;
    Timer() = delete;

    // Runs task once, delay seconds of scaled game time from now (a delay of 0 runs it in a later
    // frame, never inside this call). The task belongs to owner: it never runs when the owner is
    // inactive at the call, or deactivated or destroyed before the time is up. No cancel.
    static void Schedule(eng::Behaviour& owner, float delay, Task task);
};

}  // namespace common
