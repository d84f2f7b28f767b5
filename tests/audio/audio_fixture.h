// A scene with the shared players and a canvas for buttons, driven by the headless harness.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/protected_prefs.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/audio_players.h"
#include "tests/support/harness.h"

namespace audiotest {

struct AudioScene : ::testing::Test {
    test::Harness h;
    shell::Sound* sound = nullptr;
    shell::Music* music = nullptr;
    eng::GameObject* canvas = nullptr;
    std::function<void(eng::Scene&)> extra_;

    // Builds the players (and whatever extra wants) and runs the first frame. Calling it again
    // rebuilds the scene from scratch, keeping the prefs.
    void start(std::function<void(eng::Scene&)> extra = {}) {
        extra_ = std::move(extra);
        // The harness keeps the first builder it is given, so it reads extra_ at build time.
        h.load("Audio", [this](eng::Scene& s) {
            auto players = shell::AddAudioPlayers(s.create("Audio"));
            sound = &players.sound;
            music = &players.music;
            canvas = &s.create("Canvas");
            canvas->add<eng::RectTransform>();
            canvas->add<eng::Canvas>();
            if (extra_) extra_(s);
        });
        h.step();
    }

    // A clickable element with an image and a button, carrying behaviour T.
    template <class T>
    T& addButton(const std::string& name, eng::Vec2 position = {0, 0}) {
        auto& g = canvas->createChild(name);
        g.add<eng::RectTransform>().place(position, {200, 120});
        g.add<eng::Image>("button_art");
        g.add<eng::Button>();
        return g.add<T>();
    }

    eng::HeadlessAudio& audio() { return h.backend.recordedAudio(); }
    const std::vector<eng::HeadlessAudio::Played>& played() { return audio().played(); }
    // The clips started since the last clear, with their start volumes.
    std::vector<std::pair<std::string, float>> plays() {
        std::vector<std::pair<std::string, float>> out;
        for (auto& p : played()) out.emplace_back(p.clip, p.volume);
        return out;
    }
    // The voice of the last start of a clip, 0 when it never started.
    int voiceOf(const std::string& clip) {
        for (auto it = played().rbegin(); it != played().rend(); ++it)
            if (it->clip == clip) return it->voice;
        return 0;
    }
    int storedSwitch(const char* key) { return common::CProtectedPrefs::GetInt(*h.prefs, key, -1); }
};

}  // namespace audiotest
