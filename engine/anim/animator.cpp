// Animation controller state changes.
#include "engine/anim/animator.h"

#include "engine/core/engine.h"

namespace eng {

// The first state added becomes current by name only; its enter action does not run here.
Animator& Animator::addState(State s) {
    const bool first = states_.empty();
    states_.push_back(std::move(s));
    if (first) current_ = states_.front().name;
    return *this;
}

// Order matters: when several transitions could fire, evaluate() takes the one added first.
Animator& Animator::addTransition(Transition t) {
    transitions_.push_back(std::move(t));
    return *this;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const Animator::State* Animator::find(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

float Animator::clipLength(const std::string& state) const {
    const State* s = find(state);
    return s ? s->length : 0;
}

// An unknown name changes nothing. Playing the current state again restarts its time and repeats
// its enter action.
void Animator::play(const std::string& state) {
    if (find(state)) enter(state);
}

void Animator::enter(const std::string& name) {
    current_ = name;
    time_ = 0;
    if (const State* s = find(name); s && s->onEnter) {
        // Runs a copy, because the action may add states, which can move the vector that holds the
        // original.
        auto action = s->onEnter;
        action(gameObject());
    }
}

void Animator::evaluate() {
    // Follows chains of transitions within one call. The limit of eight ends cycles, such as two
    // states whose bool transitions lead to each other.
    for (int guard = 0; guard < 8; ++guard) {
        const Transition* fire = nullptr;
        for (auto& t : transitions_) {
            if (!t.from.empty() && t.from != current_) continue;
            // Keeps a from-any transition from entering its own target again while its bool still
            // holds.
            if (t.to == current_ && t.from.empty()) continue;
            if (!t.trigger.empty() && triggers_.count(t.trigger)) {
                fire = &t;
                break;
            }
            if (!t.boolName.empty() && getBool(t.boolName) == t.boolValue) {
                fire = &t;
                break;
            }
        }
        if (!fire) return;
        // A trigger is used up by the transition it fires, before the enter action can evaluate
        // again. One that matches nothing stays set until a later state uses it or resetTrigger()
        // removes it.
        if (!fire->trigger.empty()) triggers_.erase(fire->trigger);
        enter(fire->to);
    }
}

void Animator::onCreate() {
    if (!current_.empty()) enter(current_);
}

void Animator::onUpdate() {
    time_ += unscaled_ ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
    const State* s = find(current_);
    // The clip's end comes first, so transitions are then tested from the next state. Time past
    // the end is dropped: 1.05 s into a 1 s clip, the next state starts at 0.
    if (s && !s->next.empty() && time_ >= s->length) enter(s->next);
    evaluate();
}

}  // namespace eng
