// The headless test harness.
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/ads/ad_service.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace test {

// Builds an engine on a headless backend and drives it one frame at a time. The shorter
// constructors all end in the Options one, which prepares settings and preferences before the
// engine, since the engine is handed both. Pointer and key methods give their input to the backend
// and then call step, which moves the backend's clock and the engine by the same dt. The source
// folder comes from the environment first, then from the build's definition, then from the current
// folder.
std::filesystem::path Harness::sourceDir() {
    if (const char* env = std::getenv("PP_SOURCE_DIR")) return env;
#ifdef PP_SOURCE_DIR
    return PP_SOURCE_DIR;
#else
    return std::filesystem::current_path();
#endif
}

Harness::Harness(int width, int height) : Harness(Options{width, height, {}, {}}) {}

Harness::Harness(const std::filesystem::path& prefsFile, int width, int height)
    : Harness(Options{width, height, {}, prefsFile}) {}

Harness::Harness(const Options& options) : backend(options.width, options.height) {
    settings = eng::Settings::load(assetsDir() / "settings.json", log);
    prefs = options.prefsFile.empty() ? std::make_unique<eng::PreferenceStore>(log)
                                      : eng::PreferenceStore::open(options.prefsFile, log);
    engine = std::make_unique<eng::Engine>(eng::Engine::Services{
        backend, *prefs, log, settings, options.assets.empty() ? assetsDir() : options.assets});
    // Ad loads finish on frames, not on the wall clock, so a busy machine changes nothing.
    eng::ads::AdService::of(*engine).loadsOnEngineClock(true);
    engine->time().fixedStep(true);
    // Every frame that keeps the last picture is checked against one built afresh, so a change
    // no setter told fails the test that makes it.
    engine->checkReusedFrames(true);
}

Harness::~Harness() {
    if (engine) {
        // The count has to equal allowedStaleFrames: a test that sets it to 2 fails at one such
        // frame as well as at three.
        EXPECT_EQ(engine->staleFrames(), allowedStaleFrames)
            << "frames kept a picture that differs from a fresh layout: a change was not told";
    }
    // Releases the engine while the preferences, log and backend it was given still exist.
    engine.reset();
}

eng::Scene& Harness::load(const std::string& name, eng::Engine::SceneBuilder builder) {
    // The builder is used only the first time a name is seen; a later load with the same name runs
    // the registered one and ignores the new argument.
    if (engine->sceneIndex(name) < 0) engine->addScene(name, std::move(builder));
    engine->loadSceneNow(name);
    return scene();
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        backend.advanceClock(dt);
        engine->frame(dt);
    }
}

void Harness::advance(float seconds) {
    // The small tolerance absorbs float error: 0.5 s at 1/60 may divide to a hair above 30 and
    // must still give 30 frames, not 31. A real remainder rounds up, so 0.51 s (30.6) gives 31.
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    step(frames);
}

void Harness::press(eng::Vec2 p) {
    backend.press(p);
    step();
}

void Harness::move(eng::Vec2 p) {
    backend.move(p);
    step();
}

void Harness::release(eng::Vec2 p) {
    backend.release(p);
    step();
}

void Harness::drag(eng::Vec2 from, eng::Vec2 to, float seconds, int moves) {
    press(from);
    // With the default step, 0.5 s over 6 moves is 30 / 6 = 5 frames a move, and the press and
    // release add one frame each, 32 in all. At least one frame runs per move, so a very short
    // drag lasts longer than asked: 0.02 s still takes 6 move frames. moves must be at least 1.
    const int framesPerMove = std::max(1, static_cast<int>(std::lround(seconds / dt / moves)));
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        // Goes to the backend directly, because move() would step a frame of its own on top of
        // framesPerMove.
        backend.move(from + (to - from) * t);
        step(framesPerMove);
    }
    release(to);
}

void Harness::click(const eng::GameObject& element) {
    // Taken once, so the release lands where the press did even if the press moves the element.
    const eng::Vec2 p = screenOf(element);
    press(p);
    release(p);
}

void Harness::key(eng::Key k) {
    backend.key(k);
    step();
}

eng::Vec2 Harness::screenOf(const eng::GameObject& element) const {
    auto* rect = element.rect();
    auto* canvas = const_cast<eng::GameObject&>(element).getInParent<eng::Canvas>();
    // Without a rect or a canvas the result is a default point and no failure is raised, so click
    // would press there.
    if (!rect || !canvas) return {};
    const eng::Vec2 c = rect->canvasRect().center() * canvas->scaleFactor();
    // Canvas y runs up and pointer y runs down: on a 960 pixel high screen, a scaled centre at y
    // 100 becomes 860.
    return {c.x, static_cast<float>(backend.screen().height) - c.y};
}

eng::Vec2 Harness::screenOfWorld(eng::Vec3 world) const {
    auto* camera = eng::Renderer::mainCamera(*engine);
    if (!camera) return {};
    const eng::Vec2 up = camera->worldToScreen(world, backend.screen());
    return {up.x, static_cast<float>(backend.screen().height) - up.y};
}

eng::GameObject& Harness::object(const std::string& name) const {
    for (auto& root : scene().roots())
        if (eng::GameObject* g = root->find(name)) return *g;
    ADD_FAILURE() << "no object named " << name;
    // A reference can't be returned for a missing object, so the throw ends the test after the
    // failure is recorded.
    throw std::runtime_error("no object named " + name);
}

std::vector<std::string> Harness::logTexts() const {
    std::vector<std::string> out;
    for (auto& l : log.lines()) out.push_back(l.text);
    return out;
}

// Returns the whole history on each call; EventLog::collect relies on that to index past the
// sounds it has already seen.
std::vector<std::string> Harness::soundsPlayed() const {
    std::vector<std::string> out;
    for (auto& p : const_cast<eng::HeadlessBackend&>(backend).recordedAudio().played())
        out.push_back(p.clip);
    return out;
}

}  // namespace test
