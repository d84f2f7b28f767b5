// The build list.
#include "scenes/scene_list.h"

#include "scenes/block/game_scene.h"
#include "scenes/placeholder_scene.h"
#include "scenes/select_game_scene.h"

namespace scenes {

// Ties each scene name to the function that fills the scene. The order of the calls matters
// because it gives the build index: a scene inserted before "Game" would move it off index 5.
void registerScenes(eng::Engine& engine) {
    engine.addScene("Selectgame", buildSelectGame);
    engine.addScene("Home", [](eng::Scene& s) { buildPlaceholder(s, "Ball Track"); });
    engine.addScene("WorldList", [](eng::Scene& s) { buildPlaceholder(s, "Worlds"); });
    engine.addScene("LevelList", [](eng::Scene& s) { buildPlaceholder(s, "Levels"); });
    engine.addScene("BallPlay", [](eng::Scene& s) { buildPlaceholder(s, "Ball Track"); });
    engine.addScene("Game", [](eng::Scene& s) { buildGame(s); });
}

}  // namespace scenes
