// Components sit on game objects; behaviours are components the frame loop calls.
//
// Lifecycle of a behaviour, in this order:
//   onCreate   once, when its object is first active in the hierarchy (at once when added to an
//              active object; for a scene being built, after the builder has finished)
//   onEnable   each time it becomes active and enabled (right after onCreate the first time)
//   onStart    once, before its first onUpdate, at the start of the next frame's behaviour step
//   onUpdate   every frame while active and enabled
//   onDisable  when it stops being active and enabled (also just before onDestroy)
//   onDestroy  once, at the end of the frame in which it or its object was destroyed
//   onPause    when the application is paused or resumed
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/tracked.h"

namespace eng {

class Engine;
class GameObject;

class Component : public Tracked {
public:
    ~Component() override = default;
    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;
    bool isBehaviour() const { return behaviour_; }
    // What the renderer and the interface need to know without a dynamic cast.
    enum class Role : unsigned char {
        Other,
        Sprite,
        WorldText,
        Canvas,
        Camera,
        Group,
        Mask,
        Image,
        Text,
        Layout
    };
    Role role() const { return role_; }
    // Removes the component at the end of the frame.
    void destroy();
    bool destroying() const { return destroying_; }

protected:
    Component() = default;
    explicit Component(Role role) : role_(role) {}
    void role(Role r) { role_ = r; }
    // Tells the engine that something drawn or laid out changed, so the next frame lays out
    // and draws again (Engine::noteChanged); nothing before the component is attached.
    void changed();
    // A setter's body: the field takes the value and the change is told, only when it differs
    // (layout passes set the same values every time, which must not count as a change).
    template <class T, class U>
    void assign(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        changed();
    }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool behaviour_ = false;
    bool destroying_ = false;
    Role role_ = Role::Other;
};

class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = true; }
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The default has no per-frame work: once it has run, the frame loop stops calling it.
    virtual void onUpdate() { updates_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}

    // Starts a routine owned by this behaviour; it runs at once up to its first wait.
    void startRoutine(Routine routine);
    void stopAllRoutines();
    bool hasRoutines() const { return !routines_.empty(); }
    size_t routineCount() const;

private:
    friend class Engine;
    friend class GameObject;
    struct Slot {
        Routine routine;
        bool cancelled = false;
    };
    // One pass over the routines that are due at this point of the frame.
    void runRoutines(bool endOfFrame);
    void resumeSlot(Slot& slot);
    void sweepRoutines();

    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;    // onEnable has run without a matching onDisable
    bool updates_ = true;  // false once the default onUpdate ran: nothing to call each frame
    bool registeredForRoutines_ = false;
    int resumeDepth_ = 0;
    std::vector<std::unique_ptr<Slot>> routines_;
};

}  // namespace eng
