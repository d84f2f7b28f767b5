// Screen labels for assistive technology.
#include "scenes/screen_labels.h"

#include <array>
#include <utility>

#include "menus/screen_manager.h"

namespace scenes {

// The block screen counts only within "Game": "Game" with "levels" gives "Block Escape: levels".
// An id not in the table, or an empty one, falls through to the scene's own "Block Escape", and an
// unknown scene gets the bare game name.
std::string screenLabel(std::string_view scene, std::string_view blockScreen) {
    // A scene added to the build list needs an entry here too, and the array size raised. Without
    // the entry it compiles and quietly gets the fallback label.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kScenes{{
        {"Selectgame", "Puzzle Pair: choose a game"},
        {"Home", "Ball Track: home"},
        {"WorldList", "Ball Track: worlds"},
        {"LevelList", "Ball Track: levels"},
        {"BallPlay", "Ball Track: playing a level"},
        {"Game", "Block Escape"},
        {"Editor", "Ball Track: level editor"},
        {"BallDaily", "Ball Track: playing the daily"},
    }};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kBlock{{
        {"main", "Block Escape: home"},
        {"packs", "Block Escape: packs"},
        {"levels", "Block Escape: levels"},
        {"game", "Block Escape: playing a level"},
    }};
    // This has to come before the scene table, where "Game" would match at once and hide the finer
    // label.
    if (scene == "Game")
        for (const auto& [id, label] : kBlock)
            if (id == blockScreen) return std::string(label);
    for (const auto& [name, label] : kScenes)
        if (name == scene) return std::string(label);
    return "Puzzle Pair";
}

void describeScenes(eng::Engine& engine) {
    eng::Engine* e = &engine;
    engine.activeSceneChanged.subscribe([e](eng::Scene& scene) {
        // The block game's scene showed its first screen while it was made.
        const menus::ScreenManager* screens =
            menus::ScreenManager::Exists() ? menus::ScreenManager::Instance(*e) : nullptr;
        // The screen id may be a temporary string; it lasts until this statement ends, and
        // screenLabel returns its own copy of the text.
        e->backend().describeScreen(
            screenLabel(scene.name(), screens ? screens->CurrentScreenId() : std::string()));
    });
}

}  // namespace scenes
