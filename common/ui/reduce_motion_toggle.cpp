// The reduce-motion toggle.
#include "common/ui/reduce_motion_toggle.h"

#include "common/reduce_motion.h"
#include "engine/core/engine.h"
#include "engine/ui/toggle.h"

namespace common {

// Loads the current setting into the toggle, then passes each later change to ReduceMotion.
void ReduceMotionToggle::onStart() {
    auto* toggle = gameObject().get<eng::Toggle>();
    if (!toggle) return;
    // Without notifying, so showing the setting does not count as changing it.
    toggle->setIsOnWithoutNotify(ReduceMotion::IsOn(engine()));
    eng::Engine* e = &engine();
    toggle->onValueChanged.subscribe([e](bool on) { ReduceMotion::Set(*e, on); });
}

}  // namespace common
