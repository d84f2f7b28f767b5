// Animation controllers: named states with clip lengths, moved between by triggers, bools
// and the end of a clip. A state's enter action does the visual work (tweens, fades).
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace eng {

class Animator : public Behaviour {
public:
    struct State {
        std::string name;
        float length = 0;  // seconds of its clip
        std::string next;  // state to enter when the clip ends; empty: stay
        std::function<void(GameObject&)> onEnter;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string trigger;   // fires on this trigger, or
        std::string boolName;  // when this bool has boolValue
        bool boolValue = true;
    };

    Animator& addState(State s);
    Animator& addTransition(Transition t);
    // Game time or unscaled time.
    void unscaled(bool u) { unscaled_ = u; }

    void setTrigger(const std::string& name) {
        triggers_.insert(name);
        evaluate();
    }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    void setBool(const std::string& name, bool v) {
        bools_[name] = v;
        evaluate();
    }
    bool getBool(const std::string& name) const;
    void play(const std::string& state);

    const std::string& currentStateName() const { return current_; }
    bool isName(const std::string& name) const { return current_ == name; }
    float stateTime() const { return time_; }
    // The clip length of a state, 0 when unknown.
    float clipLength(const std::string& state) const;

    void onCreate() override;
    void onUpdate() override;

private:
    void evaluate();
    void enter(const std::string& name);
    const State* find(const std::string& name) const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float time_ = 0;
    bool unscaled_ = false;
};

}  // namespace eng
