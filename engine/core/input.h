// Pointer and key state for one frame, read by behaviours and by the interface event step.
//
// Positions are in screen pixels with the origin at the bottom-left (y up), the space the
// camera converts from. The primary pointer is the mouse or the first finger down.
//
// While captured (a full-screen ad is up) behaviours see no pointer, keys or text: a press held
// when the capture began reads as released once, at the last position. The samples still go
// to the interface events, where the cover on top takes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/backend.h"

namespace eng {

class Input {
public:
    // Takes what the backend saw since the last frame.
    void beginFrame(const InputBatch& batch, int screenHeight);

    bool pointerPressed() const { return pressed_ && !captured_; }  // went down this frame
    bool pointerReleased() const { return captured_ ? releaseOnCapture_ : released_; }
    bool pointerHeld() const { return held_ && !captured_; }
    Vec2 pointerPosition() const { return captured_ ? capturedAt_ : position_; }
    // Fingers on the screen (the mouse is not a finger).
    int touchCount() const { return captured_ ? 0 : static_cast<int>(fingers_.size()); }
    bool keyPressed(Key key) const;
    // This frame's key presses in order (none while captured).
    const std::vector<Key>& keys() const { return captured_ ? noKeys_ : keys_; }
    // The secondary mouse button went down this frame.
    bool secondaryPressed() const { return secondary_ && !captured_; }
    void capture(bool on);
    bool captured() const { return captured_; }
    // The primary pointer's samples of this frame, in order, already in y-up pixels.
    const std::vector<PointerSample>& samples() const { return samples_; }
    // UTF-8 text typed this frame, for text fields.
    const std::string& text() const { return captured_ ? noText_ : text_; }
    // The wheel's turns of this frame, in y-up pixels. Like the pointer's samples they go to
    // the interface events even while captured (the cover on top takes them).
    const std::vector<WheelSample>& wheel() const { return wheel_; }

private:
    bool pressed_ = false, released_ = false, held_ = false, secondary_ = false;
    Vec2 position_;
    int primary_ = -1;  // finger id of the primary pointer, -1 none
    std::vector<int> fingers_;
    std::vector<Key> keys_;
    std::vector<PointerSample> samples_;
    std::vector<WheelSample> wheel_;
    std::string text_;
    bool captured_ = false;
    bool releaseOnCapture_ = false;  // the held press ends in the capture's first frame
    bool heldSeen_ = false;          // held as behaviours last saw it
    Vec2 capturedAt_;
    std::string noText_;
    std::vector<Key> noKeys_;
};

}  // namespace eng
