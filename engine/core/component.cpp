// Behaviours: enable switching and the routines they own.
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

Behaviour::~Behaviour() = default;

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroying() && gameObject().activeInHierarchy();
}

void Component::changed() {
    if (owner_) owner_->changed();
}

void Behaviour::enabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    if (owner_) owner_->treeChanged();
    if (!created_) return;
    if (value && !live_ && gameObject().activeInHierarchy()) {
        live_ = true;
        onEnable();
    } else if (!value && live_) {
        live_ = false;
        onDisable();
    }
}

void Behaviour::startRoutine(Routine routine) {
    if (!routine.valid()) return;
    // A routine cannot run on an object that is not active, as it would never be resumed.
    if (!gameObject().activeInHierarchy() || destroying()) return;
    routine.bind(engine().time());
    auto slot = std::make_unique<Slot>();
    slot->routine = std::move(routine);
    Slot& s = *slot;
    routines_.push_back(std::move(slot));
    if (!registeredForRoutines_) {
        registeredForRoutines_ = true;
        engine().registerRoutineOwner(*this);
    }
    resumeSlot(s);
    sweepRoutines();
}

void Behaviour::stopAllRoutines() {
    for (auto& s : routines_) s->cancelled = true;
    sweepRoutines();
}

size_t Behaviour::routineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) {
        return !s->cancelled && !s->routine.done();
    }));
}

void Behaviour::resumeSlot(Slot& slot) {
    ++resumeDepth_;
    slot.routine.resume();
    --resumeDepth_;
}

void Behaviour::runRoutines(bool endOfFrame) {
    // Index loop: a routine may start others (appended, checked next pass) or stop all.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        Slot& s = *routines_[i];
        if (s.cancelled || !s.routine.due(endOfFrame)) continue;
        resumeSlot(s);
    }
    sweepRoutines();
}

void Behaviour::sweepRoutines() {
    if (resumeDepth_ > 0) return;  // never free the frame of a routine that is running
    std::erase_if(routines_, [](auto& s) { return s->cancelled || s->routine.done(); });
}

}  // namespace eng
