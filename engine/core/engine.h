// The engine: owns the services and the scenes and runs one frame at a time.
//
// One frame, in this order (see docs/architecture.md):
//   1. input        the backend's events become this frame's pointer and key state
//   2. time         scaled and unscaled clocks advance
//   3. behaviours   onStart for newcomers, then onUpdate, in tree order (kept-alive scene first)
//   4. routines     waits that are over resume (timed tasks are routines)
//   5. tweens       every running tween advances; completions run here
//   6. interface    pointer events go to the topmost interface element under the pointer
//   7. draw         the draw list is built and the backend presents it
//   8. end of frame routines waiting for the end of the frame resume
//   9. clean-up     deferred destroys, then a requested scene load (unless the backend holds it)
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/core/url_opener.h"
#include "engine/platform/backend.h"
#include "engine/platform/draw_list.h"

namespace eng {

class PreferenceStore;
class Settings;
class Tweens;
class EventSystem;
class Renderer;

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    struct Services {
        Backend& backend;
        PreferenceStore& prefs;
        Log& log;
        const Settings& settings;
        std::filesystem::path assets;
        // Where openUrl goes; none: the backend opens the address.
        UrlOpener* urlOpener = nullptr;
    };
    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    Backend& backend() { return backend_; }
    PreferenceStore& prefs() { return prefs_; }
    Log& log() { return log_; }
    const Settings& settings() const { return settings_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    Tweens& tweens() { return *tweens_; }
    EventSystem& events() { return *events_; }
    ScreenInfo screen() const { return screen_; }
    const DrawList& drawList() const { return drawList_; }

    // Application services.
    int targetFrameRate() const { return targetFrameRate_; }
    void targetFrameRate(int fps) { targetFrameRate_ = fps; }
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // The host could not end the program (a browser page that stayed), or a scripted run starts
    // the game again: play goes on.
    void quitRefused() { quit_ = false; }
    bool canQuit() const { return backend_.canQuit(); }
    bool takeUpdateReady() { return backend_.takeUpdateReady(); }
    void openUrl(const std::string& url) {
        if (urlOpener_ != nullptr)
            urlOpener_->open(url);
        else
            backend_.openUrl(url);
    }
    std::string platform() const { return backend_.platformName(); }
    // Today in the player's time zone as yyyymmdd, or the date fixed for a scripted run or a test.
    int localDate() const;
    void fixLocalDate(int yyyymmdd) { fixedDate_ = yyyymmdd; }
    // Tells every live behaviour that the application was paused or resumed.
    void pause(bool paused);

    // Scenes. The build index is the order of registration.
    int addScene(std::string name, SceneBuilder builder);
    // Both loads happen at the end of the frame (or of the first frame the backend lets them);
    // an unknown scene logs one line.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    // Loads at once (program start and tests).
    void loadSceneNow(std::string_view name);
    Scene* activeScene() const { return active_.get(); }
    // Objects moved here survive scene loads.
    void keepAlive(GameObject& root);
    Scene& keptScene() { return *kept_; }
    int sceneIndex(std::string_view name) const;
    Signal<Scene&> sceneLoaded;
    Signal<Scene&> activeSceneChanged;
    Signal<> screenChanged;

    // One frame of dt seconds of real time.
    void frame(double dt);

    // Used by game objects and components.
    void queueDestroy(GameObject& object);
    void queueDestroy(Component& component);
    void registerRoutineOwner(Behaviour& owner);

private:
    void runBehaviours();
    void collectBehaviours(GameObject& g);
    void runRoutines(bool endOfFrame);
    void flushDestroys();
    void performLoad();
    void destroyTree(GameObject& object);
    void buildScene(Scene& scene, const SceneBuilder& builder);
    void loadIndex(int index);

    Backend& backend_;
    PreferenceStore& prefs_;
    Log& log_;
    const Settings& settings_;
    UrlOpener* urlOpener_;
    Time time_;
    Input input_;
    Random random_;
    Resources resources_;
    ScreenInfo screen_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Renderer> renderer_;
    DrawList drawList_;

    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };
    std::vector<SceneEntry> registry_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    std::optional<int> pendingLoad_;

    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Ref<Behaviour>> routineOwners_;
    std::vector<Behaviour*> frameBehaviours_;

    int targetFrameRate_ = 60;
    bool quit_ = false;
    int fixedDate_ = 0;
};

}  // namespace eng
