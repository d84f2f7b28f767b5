// The board test scene.
#include "tests/block/board_fixture.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "scenes/block/game_board.h"
#include "scenes/ui_kit.h"

namespace blocktest {

// Builds a reduced scene around the real block board and plays it as a finger would. Build loads
// the scene with the given packs, connects recorders to the managers' hooks and fetches both
// managers; Start then picks a level and waits until it takes input; Cell and Drag turn board
// points into touches. They have to be used in that order, because Start needs the managers and
// Cell needs the container that Build sets.
block::GameModeInfor Pack(std::string name, std::vector<std::string> layouts,
                          std::vector<std::string> hints) {
    block::GameModeInfor mode;
    mode.nameGameMode = std::move(name);
    mode.datas = std::move(layouts);
    mode.hintsData = std::move(hints);
    return mode;
}

std::vector<block::GameModeInfor> BoardTest::DefaultPacks() {
    std::vector<block::GameModeInfor> packs{
        Pack("Easy", {kExampleLayout, kOpenLayout}, {kExampleHints, kOpenHints}),
        Pack("Empty", {}, {}), Pack("Hard", {kOpenLayout}, {kOpenHints})};
    // Pack leaves the id alone, so it is set here to the pack's place in the list.
    for (size_t i = 0; i < packs.size(); ++i) packs[i].idGameMode = static_cast<int32_t>(i);
    return packs;
}

void BoardTest::Build(std::vector<block::GameModeInfor> packs) {
    packs_ = std::move(packs);
    // Registered once per harness: each load builds with the packs of the latest Build.
    auto builder = [this](eng::Scene& scene) {
        auto& camera = scene.create("Camera");
        camera.add<eng::Camera>().orthographicSize(6.4f);
        auto& playArea = scene.create("PlayArea");
        playArea.localPosition({-3, -3.4f, 0});
        scenes::BoardParts parts = scenes::buildBlockBoard(scene, playArea, packs_);
        container = parts.playingManager.blockContainer.get();

        auto& ui = scenes::canvas(scene, "UI");
        // Anchored to the top centre, so a more negative y lies further down; the four labels
        // follow each other in steps of 60.
        auto label = [&](const char* name, float y) {
            eng::Text& t = scenes::label(ui, name, "", 40);
            t.gameObject().rect()->anchor({0.5f, 1}).place({0, y}, {400, 60});
            return &t;
        };
        levelText = label("LevelText", -60);
        packText = label("PackText", -120);
        moveText = label("MoveText", -180);
        bestMoveText = label("BestMoveText", -240);
        block::GameManager& g = parts.gameManager;
        g.levelText = levelText;
        g.packText = packText;
        g.moveText = moveText;
        g.bestMoveText = bestMoveText;
        // The hooks write into members of the fixture, so a test can read what was reported
        // without a real popup, advert or sound.
        g.showWinPopup = [this](int s, int m, int b) { popups.emplace_back(s, m, b); };
        g.onInterstitialRequest = [this] { ++interstitials; };

        block::PlayingManager& p = parts.playingManager;
        const char* names[] = {"Replay", "Hint", "Undo"};
        // The anchors fall at 0.2, 0.5 and 0.8 of the width. The order of adding fixes the index
        // used by Interactable: 0 Replay, 1 Hint, 2 Undo.
        for (int i = 0; i < 3; ++i) {
            eng::Button& b = scenes::button(ui, names[i], names[i], scenes::palette::blue, [] {});
            b.gameObject()
                .rect()
                ->anchor({0.2f + 0.3f * static_cast<float>(i), 0})
                .place({0, 120}, {240, 120});
            p.buttonsInGame.emplace_back(b);
        }
        p.soundTouchBlock = [this] { effects.push_back("touch"); };
        p.soundBlockPlace = [this] { effects.push_back("place"); };
        p.soundWinGame = [this] { effects.push_back("win"); };
    };
    h.load("BoardTest", builder);
    // Taken again on each Build, since a reload creates new managers and the old pointers no
    // longer apply.
    gm = block::GameManager::instance.get();
    pm = block::PlayingManager::instance.get();
    ASSERT_TRUE(gm && pm);
}

// The pack counts from zero and the level from one: Start(0, 2) plays AllLevels[0].at(1).
void BoardTest::Start(int pack, int level) {
    gm->SelectedGameMode(pack);
    block::GameManager::GAME_MODE(gm->gameModeInfors[static_cast<size_t>(pack)].nameGameMode);
    gm->CurrentLevel = &gm->AllLevels[pack].at(static_cast<size_t>(level - 1));
    // Hints and blocks are read before either manager is told to play, as both start from
    // CurrentLevel.
    gm->CurrentLevel->LoadHint(h.log);
    gm->CurrentLevel->LoadBlock(h.log);
    gm->PlayGame();
    pm->PlayGame(0.06f);
    WaitForInput();
}

void BoardTest::WaitForInput() {
    // Waits for the input flag and for placed pieces. The limit of 600 frames turns a level that
    // never starts into a failed check and not an endless loop.
    for (int i = 0; i < 600 && !(pm->isMoveBeginGame && !pm->blockObjsInGame.empty()); ++i)
        h.step();
    ASSERT_TRUE(pm->isMoveBeginGame);
}

eng::Vec2 BoardTest::Cell(float x, float y) const {
    // Goes through the container's transform, so the touches follow the board wherever it is
    // placed.
    return h.screenOfWorld(container->transformPoint({x, y, 0}));
}

void BoardTest::Drag(eng::Vec2 from, eng::Vec2 to, int frames) {
    h.press(from);
    // With 5 frames there are 4 moves, at 1/4, 1/2, 3/4 and the full way, and the release comes
    // fifth. One frame or fewer still gives a single move straight to the target and keeps the
    // division below from having a zero divisor.
    const int moves = std::max(1, frames - 1);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        h.move(from + (to - from) * t);
    }
    h.release(to);
}

}  // namespace blocktest
