// Waiting routines: C++ coroutines owned by a behaviour and resumed by the frame loop.
//
//   eng::Routine blink(Light& l) { while (true) { l.toggle(); co_await eng::WaitSeconds{0.5f}; } }
//   behaviour.startRoutine(blink(light));
//
// A routine runs at once up to its first wait. It stops for good when its owner's object is
// deactivated or destroyed, or on stopAllRoutines(). Parameters are copied into the coroutine
// frame, so pass values, not references to temporaries.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's standard library still keeps coroutines under experimental/.
#include <experimental/coroutine>
#endif
#include <exception>
#include <functional>

#include "engine/core/time.h"

namespace eng {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

struct WaitSeconds {  // scaled game time; frozen while the time scale is 0
    float seconds = 0;
};
struct WaitRealSeconds {  // unscaled time
    float seconds = 0;
};
struct WaitFrame {};       // resume in the next frame's routine step
struct WaitEndOfFrame {};  // resume after this frame has been drawn
struct WaitUntil {         // resume in the first routine step where the test holds
    std::function<bool()> test;
};

class Routine {
public:
    struct Condition {
        enum class Kind { Ready, Seconds, RealSeconds, Frame, EndOfFrame, Until };
        Kind kind = Kind::Ready;
        double until = 0;
        long frame = 0;  // the frame in which the wait began
        std::function<bool()> test;
    };

    struct promise_type {
        Condition wait;
        const Time* clock = nullptr;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(coro::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitRealSeconds w);
        Awaiter await_transform(WaitFrame);
        Awaiter await_transform(WaitEndOfFrame);
        Awaiter await_transform(WaitUntil w);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    void bind(const Time& clock) { handle_.promise().clock = &clock; }
    // Whether the wait is over at this point of the frame (endOfFrame: the step after drawing).
    bool due(bool endOfFrame) const;
    void resume() { handle_.resume(); }

private:
    explicit Routine(coro::coroutine_handle<promise_type> h) : handle_(h) {}
    coro::coroutine_handle<promise_type> handle_;
};

}  // namespace eng
