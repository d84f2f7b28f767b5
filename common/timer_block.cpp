// The guarded scheduler and its alarm.
#include "common/timer_block.h"

#include "common/timer.h"
#include "engine/core/game_object.h"

namespace common {

// Scheduling and stopping return early for an owner whose object is inactive; the alarm keeps only
// a running sum.
void TimerBlock::Schedule(eng::Behaviour& owner, float delay, Task task) {
    if (!owner.gameObject().activeInHierarchy()) return;
    Timer::Schedule(owner, delay, std::move(task));
}

void TimerBlock::StopSchedule(eng::Behaviour& owner) {
    if (!owner.gameObject().activeInHierarchy()) return;
    owner.stopAllRoutines();
}

bool TimerBlock::Alarm::Tick(float dt) {
    const float t = currentTime + dt;
    // Strictly past: with alarmTime 1 and steps of 0.5 the third call goes off, dropping the extra
    // 0.5.
    if (alarmTime < t) {
        currentTime = 0;
        return true;
    }
    currentTime = t;
    return false;
}

}  // namespace common
