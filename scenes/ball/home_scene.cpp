// The ball game's home.
#include "scenes/ball/home_scene.h"

#include <string>

#include "ball/prefs.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {
constexpr int kPlayScene = 4;
}

void buildBallHome(eng::Scene& scene) {
    scene.create("Main Camera").add<eng::Camera>().background(eng::Color::rgb(0x264653));
    auto& root = canvas(scene, "Canvas");
    auto& bg = image(root, "Background", "bg_ball");
    bg.gameObject().rect()->stretch();
    bg.raycastTarget(false);
    auto& t = label(root, "Title", "Ball Track", 100, palette::white, true);
    t.gameObject().rect()->place({0, 330}, {1000, 130});

    eng::Engine& engine = scene.engine();
    const eng::PreferenceStore& store = engine.prefs();
    const int world = ball::Prefs::continuePlayWorld(store);
    const int level = ball::Prefs::continuePlayLevel(store);
    const std::string text = world != 0 || level != 0 ? "Pack " + std::to_string(world + 1) +
                                                            " - Level " + std::to_string(level + 1)
                                                      : "Play";
    auto& play = button(root, "PlayButton", text, palette::green, [&engine] {
        eng::PreferenceStore& prefs = engine.prefs();
        ball::Prefs::currentMode(prefs, "Star");
        ball::Prefs::currentWorld(prefs, ball::Prefs::continuePlayWorld(prefs));
        ball::Prefs::currentLevel(prefs, ball::Prefs::continuePlayLevel(prefs));
        engine.loadScene(kPlayScene);
    });
    play.gameObject().rect()->place({0, 40}, {720, 170});
    auto& back = button(root, "Back", "Back", palette::orange,
                        [&engine] { engine.loadScene("Selectgame"); });
    back.gameObject().rect()->place({0, -200}, {520, 130});
}

}  // namespace scenes
