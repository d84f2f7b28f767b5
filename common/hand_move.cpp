// The hand's glide from a piece toward where it should go, restarting near the end (with less
// motion, resting there after one pass).
#include "common/hand_move.h"

#include "common/reduce_motion.h"
#include "engine/core/engine.h"
#include "engine/core/smooth_damp.h"

namespace common {

void HandMove::ActiveHandMove(eng::Vec3 fromPosition, eng::Vec3 toPosition) {
    gameObject().localPosition(fromPosition);
    from = fromPosition;
    to = toPosition;
    isUpdate = true;
}

void HandMove::DeActiveHandMove() {
    gameObject().localPosition(kParked);
    isUpdate = false;
}

void HandMove::onUpdate() {
    if (!isUpdate) return;
    eng::GameObject& g = gameObject();
    g.localPosition(
        eng::smoothDamp(g.localPosition(), to, velocity, smoothSpeed, engine().time().deltaTime()));
    if (eng::distance(g.localPosition(), to) > restartDistance) return;
    // With less motion one pass is shown and the hand rests where it points.
    if (ReduceMotion::IsOn(engine())) {
        g.localPosition(to);
        isUpdate = false;
        return;
    }
    g.localPosition(from);
}

}  // namespace common
