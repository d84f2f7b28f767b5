// The build list.
#include "scenes/scene_list.h"

#include "scenes/ball/editor_scene.h"
#include "scenes/ball/home_scene.h"
#include "scenes/ball/level_list_scene.h"
#include "scenes/ball/play_scene.h"
#include "scenes/ball/world_list_scene.h"
#include "scenes/block/game_scene.h"
#include "scenes/screen_labels.h"
#include "scenes/select_game_scene.h"

namespace scenes {

void registerScenes(eng::Engine& engine) {
    engine.addScene("Selectgame", buildSelectGame);
    engine.addScene("Home", buildBallHome);
    engine.addScene("WorldList", buildWorldList);
    engine.addScene("LevelList", [](eng::Scene& s) { buildLevelList(s); });
    engine.addScene("BallPlay", buildBallPlay);
    engine.addScene("Game", [](eng::Scene& s) { buildGame(s); });
    // The level editor: opened with --scene Editor, never from the players' menus.
    engine.addScene("Editor", buildBallEditor);
    engine.addScene("BallDaily", buildBallDaily);
    describeScenes(engine);
}

}  // namespace scenes
