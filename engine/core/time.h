// Game time (scaled), unscaled time and the frame counter; advanced once per frame by the engine.
// Held game time (a full-screen ad is up, as a real one pauses the app) stands still whatever
// the scale; unscaled time goes on.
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
    bool held() const { return held_; }
    void hold(bool on) { held_ = on; }
    // The run advances by fixed steps (headless, scripted, tests) and must repeat exactly:
    // nothing may then depend on the wall clock or a thread's timing.
    bool fixedStep() const { return fixedStep_; }
    void fixedStep(bool on) { fixedStep_ = on; }

    void advance(double unscaledSeconds) {
        const double scaled = held_ ? 0 : unscaledSeconds * scale_;
        unscaledDelta_ = static_cast<float>(unscaledSeconds);
        delta_ = static_cast<float>(scaled);
        unscaledTime_ += unscaledSeconds;
        time_ += scaled;
        ++frame_;
    }

private:
    double time_ = 0, unscaledTime_ = 0;
    float delta_ = 0, unscaledDelta_ = 0;
    float scale_ = 1;
    bool held_ = false;
    bool fixedStep_ = false;
    long frame_ = 0;
};

}  // namespace eng
