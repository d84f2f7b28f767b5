// Frame animation of a picture.
#include "ball/frame_animation.h"

#include <cmath>

#include "common/reduce_motion.h"
#include "engine/core/engine.h"

namespace ball {

// Shows the first picture at start, then derives the frame index from accumulated time and swaps
// the art only when that index changes.
void FrameAnimation::onStart() {
    if (!image) image = gameObject().get<eng::Image>();
    if (eng::Image* i = image.get(); i && !frames.empty()) i->art(frames.front());
}

void FrameAnimation::onUpdate() {
    eng::Image* i = image.get();
    if (!i || frames.empty() || fps <= 0) return;
    elapsed_ += engine().time().deltaTime();
    const auto n = static_cast<long>(frames.size());
    // With less motion the picture rests on its first frame.
    const int next = common::ReduceMotion::IsOn(engine())
                         ? 0
                         : static_cast<int>(static_cast<long>(std::floor(elapsed_ * fps)) % n);
    if (next == frame_) return;
    frame_ = next;
    i->art(frames[static_cast<size_t>(frame_)]);
}

}  // namespace ball
