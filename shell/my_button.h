// The base of the shell's buttons: every click plays the default button sound first.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"

namespace shell {

class MyButton : public eng::Behaviour {
public:
    // The button widget on this object, found when the behaviour starts.
    eng::Ref<eng::Button> button;

    // Subclasses call this first to keep the click sound.
    virtual void OnButtonClick();

    // A subclass that overrides these calls MyButton's first.
    void onStart() override;
    void onDestroy() override;

private:
    int listener_ = 0;
};

}  // namespace shell
