// Timed tasks as routines owned by the asking behaviour.
#include "common/timer.h"

#include "engine/core/routine.h"

namespace common {

namespace {

eng::Routine runAfter(float delay, Timer::Task task) {
    co_await eng::WaitSeconds{delay};
    if (task) task();
}

}  // namespace

void Timer::Schedule(eng::Behaviour& owner, float delay, Task task) {
    // The engine refuses routines on an inactive owner, which is exactly the rule we want.
    owner.startRoutine(runAfter(delay, std::move(task)));
}

}  // namespace common
