// Plays an input script into the frame loop: a backend that adds the script's input to what
// the real backend sees.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/script.h"
#include "engine/platform/backend.h"

namespace app {

class ScriptPlayer final : public eng::Backend {
public:
    ScriptPlayer(eng::Backend& inner, Script script) : inner_(inner), script_(std::move(script)) {}

    // Moves the script on by one frame of dt seconds.
    void advance(float dt);
    bool finished() const { return next_ >= script_.steps.size() && !releasePending_; }
    bool quitRequested() const { return quit_; }
    // The scene the script asked for since the last call, if any.
    std::optional<std::string> takeSceneRequest();
    // After the game quit: skips to the script's next scene step (lifting a pointer still
    // down) and answers its line, or nothing when no scene step is left.
    std::optional<int> relaunch();

    eng::ScreenInfo screen() const override { return inner_.screen(); }
    void pollInput(eng::InputBatch& out) override;
    void present(const eng::DrawList& list) override { inner_.present(list); }
    eng::AudioDevice& audio() override { return inner_.audio(); }
    eng::TextMetrics& text() override { return inner_.text(); }
    void openUrl(const std::string& url) override { inner_.openUrl(url); }
    std::string platformName() const override { return inner_.platformName(); }
    bool screenshot(const std::filesystem::path& f) override { return inner_.screenshot(f); }
    double now() const override { return inner_.now(); }
    bool prefersReducedMotion() const override { return inner_.prefersReducedMotion(); }
    void describeScreen(const std::string& label) override { inner_.describeScreen(label); }
    bool copyText(const std::string& text) override { return inner_.copyText(text); }
    bool takeCopyRefused() override { return inner_.takeCopyRefused(); }

private:
    eng::Backend& inner_;
    Script script_;
    size_t next_ = 0;
    float waited_ = 0;
    bool releasePending_ = false;
    eng::Vec2 releaseAt_;
    bool down_ = false;  // a press not yet released
    eng::Vec2 last_;
    bool quit_ = false;
    std::optional<std::string> scene_;
    eng::InputBatch queued_;
};

}  // namespace app
