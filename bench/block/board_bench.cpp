// One frame of the block board with 13 pieces while a piece is being dragged, headless.
#include <benchmark/benchmark.h>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "scenes/block/game_board.h"
#include "scenes/ui_kit.h"

namespace {

// Thirteen pieces; the two-cell block at (3,1) slides between columns 2 and 4.
const char* kLayout =
    R"({"private_ad":[{"blockMain":true,"x":0,"y":3,"width":2,"height":1},)"
    R"({"x":0,"y":5,"width":3,"height":1},{"x":3,"y":5,"width":3,"height":1},)"
    R"({"x":0,"y":4,"width":2,"height":1},{"x":2,"y":4,"width":2,"height":1},)"
    R"({"x":0,"y":2,"width":2,"height":1},{"x":0,"y":1,"width":2,"height":1},)"
    R"({"x":3,"y":1,"width":2,"height":1},{"x":0,"y":0,"width":3,"height":1},)"
    R"({"x":4,"y":0,"width":2,"height":1},{"x":2,"y":2,"width":1,"height":2},)"
    R"({"x":5,"y":2,"width":1,"height":2},{"x":4,"y":2,"width":1,"height":2},{}]})";
// Counted from zero in kLayout, entry 7 is the two-cell block at (3,1), the same block the
// benchmark drags.
const char* kHint = R"({"private_ad":[{"blockIndex":7,"numberMove":1}]})";

// The order of the members matters: prefs is built from log, and engine from the members above it.
// C++ constructs them top down and destroys them bottom up, so engine goes first.
struct World {
    eng::HeadlessBackend backend;
    eng::Log log;
    eng::Settings settings;
    eng::PreferenceStore prefs{log};
    eng::Engine engine{{backend, prefs, log, settings, "assets"}};
    // The backend's clock and the engine's step advance by the same sixtieth of a second, so
    // simulated time does not depend on how long a frame takes to run.
    void frame() {
        backend.advanceClock(1.0 / 60);
        engine.frame(1.0 / 60);
    }
};

// Builds the board scene, starts the level, lets it settle and presses on a block, all before the
// timed loop. The loop times a pointer move plus one frame. The pointer is not released, so one
// drag spans the whole measurement.
void BM_BoardFrameDrag(benchmark::State& state) {
    World w;
    eng::GameObject* container = nullptr;
    w.engine.addScene("Board", [&](eng::Scene& scene) {
        scene.create("Camera").add<eng::Camera>().orthographicSize(6.4f);
        auto& playArea = scene.create("PlayArea");
        playArea.localPosition({-3, -3.4f, 0});
        block::GameModeInfor pack;
        pack.nameGameMode = "Bench";
        pack.datas = {kLayout};
        pack.hintsData = {kHint};
        auto parts = scenes::buildBlockBoard(scene, playArea, {pack});
        // Kept for at() below, which needs the container's transform to turn board cells into
        // screen points.
        container = parts.playingManager.blockContainer.get();
        // The game screen's labels and buttons, drawn every frame too.
        auto& ui = scenes::canvas(scene, "UI");
        auto& gm = parts.gameManager;
        gm.levelText = &scenes::label(ui, "Level", "", 60);
        gm.packText = &scenes::label(ui, "Pack", "", 60);
        gm.moveText = &scenes::label(ui, "Moves", "", 60);
        gm.bestMoveText = &scenes::label(ui, "Best", "", 60);
        for (const char* name : {"Replay", "Hint", "Undo"})
            parts.playingManager.buttonsInGame.emplace_back(
                scenes::button(ui, name, name, scenes::palette::blue, [] {}));
    });
    w.engine.loadSceneNow("Board");
    auto* gm = block::GameManager::instance.get();
    auto* pm = block::PlayingManager::instance.get();
    gm->SelectedGameMode(0);
    gm->CurrentLevel = &gm->AllLevels[0][0];
    gm->CurrentLevel->Load(w.log);
    gm->PlayGame();
    pm->PlayGame(0.06f);
    // Runs at most 240 frames, four simulated seconds, and stops early once isMoveBeginGame is
    // set.
    for (int i = 0; i < 240 && !pm->isMoveBeginGame; ++i) w.frame();
    // kLayout has 14 entries and the last is empty, so 13 objects means that the empty one made no
    // piece.
    if (pm->blockObjsInGame.size() != 13) {
        state.SkipWithError("the level did not place 13 pieces");
        return;
    }
    auto* camera = eng::Renderer::mainCamera(w.engine);
    const auto screen = w.backend.screen();
    // Board position to pointer position: through the container into the world, then through the
    // camera. The projected y grows upwards and the pointer's downwards, hence the flip: 100 on a
    // screen 960 high becomes 860.
    auto at = [&](float x, float y) {
        const eng::Vec2 up = camera->worldToScreen(container->transformPoint({x, y, 0}), screen);
        return eng::Vec2{up.x, static_cast<float>(screen.height) - up.y};
    };
    // The press gets a frame of its own, so it is handled before the first move arrives.
    w.backend.press(at(3, 1));
    w.frame();
    int i = 0;
    for (auto _ : state) {
        // Back and forth across the block's reach, a little each frame.
        const float phase = static_cast<float>(i++ % 120) / 60.f;
        // A triangle wave over 120 frames: x is 2 at frame 0, 3 at 30, 4 at 60 and 3 again at 90,
        // a thirtieth of a cell per frame.
        const float x = phase < 1 ? 2 + 2 * phase : 6 - 2 * phase;
        w.backend.move(at(x, 1));
        w.frame();
    }
    state.counters["pieces"] = static_cast<double>(pm->blockObjsInGame.size());
    // Zero here means no block was held at the end, so the timings would not be those of a drag.
    state.counters["dragging"] = pm->selectedBlock ? 1 : 0;
}
BENCHMARK(BM_BoardFrameDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
