// Swallows a second tap that follows an accepted one too closely: a double tap on a paying
// control must not pay twice.
#pragma once

namespace common {

class TapGuard {
public:
    static constexpr double kWindow = 0.35;  // seconds of real time

    // True when the tap at `now` (unscaled seconds) counts.
    bool accept(double now) {
        if (accepted_ && now - last_ < kWindow) return false;
        accepted_ = true;
        last_ = now;
        return true;
    }

private:
    double last_ = 0;
    bool accepted_ = false;
};

}  // namespace common
