// Builds a placeholder scene.
#include "scenes/placeholder_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "scenes/notice_layer.h"
#include "scenes/ui_kit.h"

namespace scenes {

// Fills a scene with a camera, a title, a fixed note and a Back button, then adds the notice
// layer. Back captures the engine rather than the scene and loads "Selectgame" directly, without a
// fade, so this scene does not set up the screen fader itself.
void buildPlaceholder(eng::Scene& scene, const std::string& title) {
    scene.create("Main Camera").add<eng::Camera>().background(eng::Color::rgb(0x264653));
    auto& root = canvas(scene, "Canvas");
    auto& t = label(root, "Title", title, 90, palette::white, true);
    t.gameObject().rect()->place({0, 200}, {1000, 120});
    auto& note = label(root, "Note", "Coming soon", 48, palette::white);
    note.gameObject().rect()->place({0, 80}, {1000, 70});
    eng::Engine& engine = scene.engine();
    auto& back = button(root, "Back", "Back", palette::orange,
                        [&engine] { engine.loadScene("Selectgame"); });
    back.gameObject().rect()->place({0, -200}, {520, 130});
    addNoticeLayer(scene);
}

}  // namespace scenes
