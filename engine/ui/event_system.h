// Routes the primary pointer to interface elements: press, release, click, drag begin, drag
// and drag end go to the topmost raycast target under the pointer (as drawn last frame); the
// wheel goes to the topmost scroll handler under it; the keyboard focus moves and presses first.
// A click needs the press and the release on the element, and the element usable when the press
// began.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/focus.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class Engine;

class EventSystem {
public:
    struct Target {
        Ref<GameObject> object;
        Rect screen;  // pixels, y up, already clipped
        bool interactable = true;
    };

    // Pixels the pointer must travel before a press becomes a drag.
    float dragThreshold() const { return threshold_; }
    void dragThreshold(float px) { threshold_ = px; }

    // The topmost target under a point (screen pixels, y up), or null.
    GameObject* raycast(Vec2 screenPoint) const;
    // Whether the pointer is over an interface element that catches it.
    bool pointerOverInterface(Vec2 screenPoint) const { return raycast(screenPoint) != nullptr; }
    // Whether the element (or an ancestor's group) lets it be used, as drawn last frame.
    bool interactable(const GameObject& object) const;
    GameObject* pressed() const { return pressed_.get(); }

    void process(Engine& engine);
    // The renderer hands over the targets in drawing order.
    void setTargets(std::vector<Target> targets) { targets_ = std::move(targets); }
    std::vector<Target>& targets() { return targets_; }
    const std::vector<Target>& targets() const { return targets_; }
    Focus& focus() { return focus_; }
    const Focus& focus() const { return focus_; }

private:
    std::vector<Target> targets_;
    Ref<GameObject> pressed_;   // the element the press hit
    Ref<GameObject> dragging_;  // the element receiving the drag
    PointerEventData data_;
    bool dragStarted_ = false;
    bool pressUsable_ = false;  // the pressed element was interactable when the press began
    float threshold_ = 10;
    Focus focus_;
};

}  // namespace eng
