// The on/off control.
#include "engine/ui/toggle.h"

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"

namespace eng {

// Keeps the on state and makes the graphic's enabled flag follow it; listeners hear only real
// changes made through isOn, which clicks also use.
void Toggle::isOn(bool v) {
    if (v == on_) return;
    setIsOnWithoutNotify(v);
    onValueChanged.emit(on_);
}

void Toggle::setIsOnWithoutNotify(bool v) {
    on_ = v;
    showState();
}

void Toggle::graphic(Graphic* g) {
    graphic_ = g;
    showState();
}

void Toggle::showState() {
    if (Graphic* g = graphic_.get()) g->enabled(on_);
}

void Toggle::onPointerClick(PointerEventData&) {
    // Both the toggle's own flag and the event system must allow the click.
    if (!interactable_ || !engine().events().interactable(gameObject())) return;
    isOn(!on_);
}

}  // namespace eng
