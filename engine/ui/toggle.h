// An on/off control: a click flips isOn; its graphic (a check mark) shows while it is on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class Toggle : public Behaviour, public PointerClickHandler {
public:
    bool isOn() const { return on_; }
    // Tells the listeners when the state changes.
    void isOn(bool v);
    // Changes the state without telling anyone (to show a stored setting).
    void setIsOnWithoutNotify(bool v);
    bool interactable() const { return interactable_; }
    void interactable(bool v) { assign(interactable_, v); }
    Graphic* graphic() const { return graphic_.get(); }
    void graphic(Graphic* g);

    Signal<bool> onValueChanged;

    void onPointerClick(PointerEventData& e) override;
    void onEnable() override { showState(); }

private:
    void showState();
    bool on_ = true;
    bool interactable_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace eng
