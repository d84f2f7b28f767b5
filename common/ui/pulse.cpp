// The one-off swell.
#include "common/ui/pulse.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace common {

// Grows the target to kScale, then shrinks it back from the first tween's completion callback.
void Pulse::Once(eng::GameObject& target) {
    eng::Tweens& tweens = target.engine().tweens();
    tweens.killAll(target);
    // A tween killed midway can leave the scale between values.
    target.localScale({1, 1, 1});
    // The target may be destroyed before the callback runs.
    eng::Ref<eng::GameObject> self(target);
    tweens.scaleTo(target, {kScale, kScale, 1}, kSeconds)
        .ease(eng::Ease::OutQuad)
        .onComplete([self] {
            if (eng::GameObject* g = self.get())
                g->engine().tweens().scaleTo(*g, {1, 1, 1}, kSeconds).ease(eng::Ease::InQuad);
        });
}

}  // namespace common
