// A scripted run of the real program on a fixed date: the block game's daily opened from the
// main screen, solved by drags along its stored solution, shared, then the statistics panel.
// The run's daily and statistics log lines (the share text among them) must equal the stored
// ones. The script's points come from the same steps played on the headless harness first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/physics/collider.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

using apptest::readText;

// Plays the steps on the harness and writes each as script lines.
struct ScriptMaker {
    test::Harness h;
    std::ostringstream script;

    ScriptMaker() {
        h.engine->fixLocalDate(20261231);
        scenes::registerScenes(*h.engine);
        h.engine->loadSceneNow("Game");
    }
    // Whole frames on both sides, so the program sees each input on the harness's frame.
    void wait(float seconds) {
        const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        script << "wait " << frames / 60.0 << "\n";
        h.step(frames);
    }
    void click(const eng::GameObject& element) {
        const eng::Vec2 p = h.screenOf(element);
        script << "click " << p.x << " " << p.y << "\n";
        h.click(element);
    }
    void drag(block::BlockObj& piece, int cells) {
        const eng::Vec2 c = piece.boxs.front()->get<eng::BoxCollider2D>()->worldBounds().center();
        const eng::Vec3 from{c.x, c.y, 0};
        const eng::Vec3 offset =
            piece.horizontal ? eng::Vec3{float(cells), 0, 0} : eng::Vec3{0, float(cells), 0};
        const eng::Vec2 a = h.screenOfWorld(from), b = h.screenOfWorld(from + offset);
        script << "press " << a.x << " " << a.y << "\n";
        h.backend.press(a);
        wait(1 / 60.f);
        for (int i = 1; i <= 8; ++i) {
            const eng::Vec2 p = a + (b - a) * (float(i) / 8);
            script << "move " << p.x << " " << p.y << "\n";
            h.backend.move(p);
            wait(0.05f);
        }
        script << "release " << b.x << " " << b.y << "\n";
        h.backend.release(b);
        wait(0.2f);
    }
};

TEST(DailyRun, ShareTextAndStatisticsOfAScriptedSolveMatchTheStoredOnes) {
    ScriptMaker m;
    m.wait(1);
    m.click(m.h.object("DailyButton"));
    m.wait(0.5f);
    m.click(*m.h.object("Day0").find("Play"));
    auto* gm = block::GameManager::instance.get();
    auto* pm = block::PlayingManager::instance.get();
    ASSERT_TRUE(gm && pm && gm->CurrentLevel);
    // The board takes input once its blocks are placed.
    for (int i = 0; i < 40 && !pm->isMoveBeginGame; ++i) m.wait(0.25f);
    ASSERT_TRUE(pm->isMoveBeginGame);
    for (const auto& step : gm->CurrentLevel->hintContainer.hints)
        m.drag(*pm->blockObjsInGame[static_cast<size_t>(step.blockIndex)], step.numberMove);
    ASSERT_TRUE(pm->isWinGame);
    m.wait(3);
    m.click(m.h.object("NextButton"));
    m.wait(1);
    m.click(*m.h.object("DailyPanel").find("Share"));
    m.wait(0.5f);
    m.click(*m.h.object("DailyPanel").find("Close"));
    m.wait(0.5f);
    m.click(m.h.object("StatsButton"));
    m.wait(0.5f);
    m.script << "quit\n";

    if (const char* keep = std::getenv("PP_KEEP_SCRIPT")) std::ofstream(keep) << m.script.str();
    apptest::Folder dir;
    const auto run =
        apptest::runScript(PP_GAME_PROGRAM, dir, m.script.str(),
                           {"--frames", "6000", "--scene", "Game", "--date", "2026-12-31"});
    ASSERT_EQ(run.run.status, 0) << run.run.errors;
    std::istringstream log(run.log);
    std::string actual;
    for (std::string line; std::getline(log, line);) {
        const size_t at =
            line.find("[Daily]") != std::string::npos ? line.find("[Daily]") : line.find("[Stats]");
        if (at != std::string::npos) actual += line.substr(at) + "\n";
    }
    const fs::path expected = fs::path(PP_SOURCE_DIR) / "tests/app/expected/daily_run.log";
    if (std::getenv("PP_UPDATE_EXPECTED")) std::ofstream(expected) << actual;
    EXPECT_EQ(actual, readText(expected)) << "the script was:\n" << m.script.str();
}

}  // namespace
