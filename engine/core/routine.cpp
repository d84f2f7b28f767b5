// Waiting routines: how each kind of wait records itself and decides it is over.
#include "engine/core/routine.h"

namespace eng {

namespace {
// Frame steps are sums of floats; a wait of 0.3 s must end after 18 steps of 1/60 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

using Kind = Routine::Condition::Kind;

// The old coroutine frame is destroyed before the other one is taken over, and the source is
// emptied so that a frame has one owner. The self-check stops a self-move from destroying the
// frame it is meant to keep.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    // The end time is fixed when the wait begins: at time 2.0 a wait of 0.5 s ends at 2.5. The
    // clock is read here, so bind() must come before the first resume().
    wait = {Kind::Seconds, clock->time() + w.seconds, clock->frameCount(), {}};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = {Kind::RealSeconds, clock->unscaledTime() + w.seconds, clock->frameCount(), {}};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitFrame) {
    wait = {Kind::Frame, 0, clock->frameCount(), {}};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
    wait = {Kind::EndOfFrame, 0, clock->frameCount(), {}};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    wait = {Kind::Until, 0, clock->frameCount(), std::move(w.test)};
    return {};
}

bool Routine::due(bool endOfFrame) const {
    if (done()) return false;
    const auto& w = handle_.promise().wait;
    const Time& clock = *handle_.promise().clock;
    // No frame check here, so an end-of-frame wait can finish in the frame that began it.
    if (endOfFrame) return w.kind == Kind::EndOfFrame;
    // Other waits need a later frame, so even WaitSeconds{0} does not resume in the frame where it
    // began.
    if (w.kind == Kind::EndOfFrame || clock.frameCount() <= w.frame) return false;
    switch (w.kind) {
        case Kind::Ready:
        case Kind::Frame:
            return true;
        case Kind::Seconds:
            return clock.time() + kTimeSlack >= w.until;
        case Kind::RealSeconds:
            return clock.unscaledTime() + kTimeSlack >= w.until;
        case Kind::Until:
            // An empty test counts as fulfilled.
            return !w.test || w.test();
        case Kind::EndOfFrame:
            return false;
    }
    return false;
}

}  // namespace eng
