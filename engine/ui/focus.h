// Keyboard focus: Tab and the arrow keys move a ring between the controls on screen in reading
// order (rows from the top, each row from the left); Shift+Tab, Left and Up go back. Enter and
// Space press the control in focus as a tap on it would (press, release, click).
//
// A control is an element that takes clicks, as drawn last frame: usable (its groups and its own
// button or toggle allow it) and not covered at its centre by another element, so a dialog's
// overlay leaves only the dialog's controls. A control reached inside a scroll view that shows
// only part of it scrolls into view, so a list is walked from end to end. The ring shows from the
// first focus key on and hides when the pointer goes down; while a text field is being edited the
// keys are the field's.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace eng {

class Engine;
class EventSystem;

class Focus {
public:
    struct Control {
        Ref<GameObject> object;  // the element that takes the click
        Rect screen;             // pixels, y up: every part of it the pointer could hit
    };

    // The controls in reading order.
    static std::vector<Control> controls(const EventSystem& events);

    // This frame's keys and pointer presses (the interface step, before the pointer's events).
    void process(Engine& engine);

    GameObject* focused() const { return shown_ ? focused_.get() : nullptr; }
    // Where the ring goes (pixels, y up), when it shows.
    std::optional<Rect> ring(const EventSystem& events) const;
    // Hides the ring (a new scene's controls start unfocused).
    void clear() {
        shown_ = false;
        focused_ = nullptr;
    }

private:
    void step(const std::vector<Control>& list, int direction);
    void press(GameObject& control);

    Ref<GameObject> focused_;
    bool shown_ = false;
};

}  // namespace eng
