// Drives real frames on the headless backend: build a scene, step frames or seconds, press,
// drag and release at screen or world points, read the log, the prefs and the sounds played.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"

namespace test {

class Harness {
public:
    // A fresh in-memory store, the shipped settings and assets, a 540 by 960 portrait screen.
    explicit Harness(int width = 540, int height = 960);
    struct Options {
        int width = 540, height = 960;
        std::filesystem::path assets;     // resources come from here; empty: the shipped assets
        std::filesystem::path prefsFile;  // a store flushed to this file; empty: memory only
    };
    explicit Harness(const Options& options);
    // The same with the store on a database file, as the program has it.
    explicit Harness(const std::filesystem::path& prefsFile, int width = 540, int height = 960);
    ~Harness();

    eng::HeadlessBackend backend;
    eng::Log log;
    eng::Settings settings;
    std::unique_ptr<eng::PreferenceStore> prefs;
    std::unique_ptr<eng::Engine> engine;

    static std::filesystem::path sourceDir();
    static std::filesystem::path assetsDir() { return sourceDir() / "assets"; }

    // The fixed frame step (seconds of real time).
    float dt = 1.f / 60;
    // Frames that may keep a picture a fresh layout would draw otherwise (checked at the end).
    long allowedStaleFrames = 0;

    // Registers a scene and loads it at once.
    eng::Scene& load(const std::string& name, eng::Engine::SceneBuilder builder);
    eng::Scene& scene() const { return *engine->activeScene(); }

    void step(int frames = 1);
    // Steps whole frames until at least this much real time has passed.
    void advance(float seconds);

    // Pointer at screen pixels (y down, the backend's space); each call is one frame.
    void press(eng::Vec2 screen);
    void move(eng::Vec2 screen);
    void release(eng::Vec2 screen);
    // Press, move in even steps over the given time, release.
    void drag(eng::Vec2 from, eng::Vec2 to, float seconds, int moves = 6);
    // Press and release on an interface element's centre.
    void click(const eng::GameObject& element);
    void key(eng::Key k);

    // Where things are on screen (pixels, y down).
    eng::Vec2 screenOf(const eng::GameObject& element) const;
    eng::Vec2 screenOfWorld(eng::Vec3 world) const;

    // The first object with this name in the active scene, active or not; fails the test when
    // there is none.
    eng::GameObject& object(const std::string& name) const;

    bool logged(const std::string& fragment) const { return log.contains(fragment); }
    std::vector<std::string> logTexts() const;
    std::vector<std::string> soundsPlayed() const;
};

}  // namespace test
