// Game time (scaled), unscaled time and the frame counter; advanced once per frame by the engine.
#pragma once

namespace eng {

class Time {
public:
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    long frameCount() const { return frame_; }
    float timeScale() const { return scale_; }
    void timeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

    void advance(double unscaledSeconds) {
        unscaledDelta_ = static_cast<float>(unscaledSeconds);
        delta_ = static_cast<float>(unscaledSeconds * scale_);
        unscaledTime_ += unscaledSeconds;
        time_ += unscaledSeconds * scale_;
        ++frame_;
    }

private:
    double time_ = 0, unscaledTime_ = 0;
    float delta_ = 0, unscaledDelta_ = 0;
    float scale_ = 1;
    long frame_ = 0;
};

}  // namespace eng
