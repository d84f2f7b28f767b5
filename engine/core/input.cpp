// Folds the backend's pointer samples into the per-frame pointer state.
#include "engine/core/input.h"

#include <algorithm>

namespace eng {

void Input::capture(bool on) {
    if (on == captured_) return;
    captured_ = on;
    capturedAt_ = position_;
    releaseOnCapture_ = false;
}

void Input::beginFrame(const InputBatch& batch, int screenHeight) {
    // A press behaviours saw held gets its release in the first captured frame, so no drag
    // hangs on under the cover.
    releaseOnCapture_ = captured_ && heldSeen_;
    pressed_ = released_ = false;
    keys_ = batch.keysPressed;
    secondary_ = batch.secondaryPressed;
    text_ = batch.text;
    wheel_ = batch.wheel;
    for (WheelSample& w : wheel_) w.position.y = static_cast<float>(screenHeight) - w.position.y;
    samples_.clear();
    for (const PointerSample& raw : batch.pointer) {
        PointerSample s = raw;
        s.position.y = static_cast<float>(screenHeight) - raw.position.y;
        if (s.finger > 0) {
            if (s.phase == PointerSample::Phase::Down &&
                std::find(fingers_.begin(), fingers_.end(), s.finger) == fingers_.end())
                fingers_.push_back(s.finger);
            if (s.phase == PointerSample::Phase::Up) std::erase(fingers_, s.finger);
        }
        if (s.phase == PointerSample::Phase::Down && primary_ < 0) {
            primary_ = s.finger;
            pressed_ = held_ = true;
        }
        if (s.finger != primary_) {
            // The mouse moving with no button down still moves the pointer.
            if (primary_ < 0 && s.finger == 0) position_ = s.position;
            continue;
        }
        position_ = s.position;
        samples_.push_back(s);
        if (s.phase == PointerSample::Phase::Up) {
            released_ = true;
            held_ = false;
            primary_ = -1;
        }
    }
    heldSeen_ = !captured_ && held_;
}

bool Input::keyPressed(Key key) const {
    return !captured_ && std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

}  // namespace eng
