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

namespace {

struct Entry {
    const char* name;
    eng::Engine::SceneBuilder build;
};

// The order is the build index.
std::vector<Entry> buildList() {
    return {
        {"Selectgame", buildSelectGame},
        {"Home", buildBallHome},
        {"WorldList", buildWorldList},
        {"LevelList", [](eng::Scene& s) { buildLevelList(s); }},
        {"BallPlay", buildBallPlay},
        {"Game", [](eng::Scene& s) { buildGame(s); }},
        // The level editor: opened with --scene Editor, never from the players' menus.
        {"Editor", buildBallEditor},
        {"BallDaily", buildBallDaily},
    };
}

}  // namespace

void registerScenes(eng::Engine& engine) {
    for (Entry& e : buildList()) engine.addScene(e.name, std::move(e.build));
    describeScenes(engine);
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Entry& e : buildList()) names.emplace_back(e.name);
    return names;
}

}  // namespace scenes
