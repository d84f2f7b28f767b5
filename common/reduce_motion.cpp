// The reduce-motion switch.
#include "common/reduce_motion.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/checked_int.h"
#include "engine/prefs/preference_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace common {

bool ReduceMotion::IsOn(eng::Engine& engine) {
    // Serves only as the fallback for the read below; this code does not write it to the store.
    const int fallback = engine.backend().prefersReducedMotion() ? 1 : 0;
    return eng::CheckedInt(engine.prefs(), kKey, 0, 1, fallback) == 1;
}

void ReduceMotion::Set(eng::Engine& engine, bool on) {
    engine.prefs().setInt(kKey, on ? 1 : 0);
    engine.log().info(std::string("[Settings] Reduce motion ") + (on ? "on" : "off"));
}

eng::Tween& ReduceMotion::Fade(eng::GameObject& object, float from, float to, float seconds) {
    // A weak reference, because the tween calls show on later frames: once the graphic is
    // destroyed, the step does nothing.
    eng::Ref<eng::Graphic> picture(object.get<eng::Graphic>());
    auto show = [picture](float alpha) {
        if (eng::Graphic* g = picture.get()) {
            // Rereads the colour each step, so a tint changed mid-fade survives.
            eng::Color c = g->color();
            c.a = alpha;
            g->color(c);
        }
    };
    // Applied now, so the old opacity isn't left showing until the tween's first step.
    show(from);
    // Linear: from 0 to 1 over 2 seconds, alpha is 0.5 after 1 second.
    return object.engine().tweens().value(object, from, to, seconds, show).ease(eng::Ease::Linear);
}

}  // namespace common
