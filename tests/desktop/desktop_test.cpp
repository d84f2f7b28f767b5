// The real scenes on the desktop backend, with the offscreen video and dummy audio drivers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/scene_list.h"
#include "tests/sdl/sdl_fixture.h"
#include "tests/support/harness.h"

namespace {

// Draws three frames of Selectgame through the SDL backend, samples a screenshot of them, then
// sends a synthetic left click that has to lead to Game. The backend, log, settings and
// preferences are locals declared before the engine that uses them, so they are destroyed after
// it.
TEST(Desktop, SelectgameRendersAndACardClickLoadsItsScene) {
    // SDL reads the driver names when it initialises, so both are set before the backend is
    // created.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlOptions options;
    options.hidden = true;
    options.vsync = false;
    options.assets = test::Harness::assetsDir();
    std::string why;
    auto backend = eng::SdlBackend::create(options, why);
    ASSERT_TRUE(backend) << why;

    eng::Log log;
    const auto settings = eng::Settings::load(options.assets / "settings.json", log);
    eng::PreferenceStore prefs(log);
    // Without a stored answer the start scene raises the consent panel, which stops the clock.
    prefs.setInt("npa", 0);
    eng::Engine engine({*backend, prefs, log, settings, options.assets});
    scenes::registerScenes(engine);
    engine.loadSceneNow("Selectgame");
    for (int i = 0; i < 3; ++i) engine.frame(1.0 / 60);

    // The process id keeps parallel runs from sharing one picture.
    const auto shot =
        std::filesystem::temp_directory_path() / ("select_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(backend->screenshot(shot));
    const auto picture = sdltest::readPng(shot);
    std::filesystem::remove(shot);
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    std::set<uint32_t> colours;
    // A step of 16 reads 34 x 60 = 2040 points; more than 20 colours among them rules out a blank
    // frame.
    for (int y = 0; y < picture.height; y += 16)
        for (int x = 0; x < picture.width; x += 16) colours.insert(picture.at(x, y));
    EXPECT_GT(colours.size(), 20u);
    EXPECT_TRUE(backend->takeWarnings().empty());

    // A real mouse click at the block card's centre.
    auto* card = engine.activeScene()->find("BlockCard");
    ASSERT_NE(card, nullptr);
    const eng::Vec2 c =
        card->rect()->canvasRect().center() * card->getInParent<eng::Canvas>()->scaleFactor();
    SDL_Event e{};
    e.button.x = static_cast<int>(c.x);
    // Canvas y grows upwards and SDL's downwards, so a centre at y = 200 is clicked at 760.
    e.button.y = static_cast<int>(960 - c.y);
    e.button.button = SDL_BUTTON_LEFT;
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    engine.frame(1.0 / 60);
    // SDL_PushEvent copies the event, so the same one serves for the release.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    engine.frame(1.0 / 60);
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.activeScene()->name(), "Game");
}

}  // namespace
