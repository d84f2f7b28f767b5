// One scripted run of the whole "Game" scene, built with two small fixed packs so the run does not
// move when the shipped levels are regenerated: the first level solved by dragging its blocks
// along the stored solution, then the next level started. The run's normalised event log (log
// lines, sounds played, preference keys written) must equal the stored one; when it does not, the
// actual log is written to a file whose path the failure names.
#include "scenes/block/game_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/ads/ad_service.h"
#include "engine/physics/collider.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "menus/level_list_item.h"
#include "menus/pack_screen.h"
#include "scenes/select_game_scene.h"
#include "tests/menus/game_scene_packs.h"
#include "tests/support/harness.h"

namespace {

// Collects what happened since the last look, frame by frame, in order.
class EventLog {
public:
    explicit EventLog(test::Harness& h) : h_(h), prefs_(nlohmann::json::object()) {}

    void mark(const std::string& what) { lines_.push_back("# " + what); }
    void note(const std::string& what) { lines_.push_back(what); }

    void collect() {
        const auto& log = h_.log.lines();
        for (; logSeen_ < log.size(); ++logSeen_)
            lines_.push_back(std::string("log ") + eng::levelName(log[logSeen_].level) + ": " +
                             log[logSeen_].text);
        const auto sounds = h_.soundsPlayed();
        for (; soundSeen_ < sounds.size(); ++soundSeen_)
            lines_.push_back("sound " + sounds[soundSeen_]);
        const nlohmann::json now = h_.prefs->toJson();
        for (auto& [key, value] : now.items())
            if (!prefs_.contains(key) || prefs_[key] != value)
                lines_.push_back("key " + key + " = " + value.dump());
        for (auto& [key, value] : prefs_.items())
            if (!now.contains(key)) lines_.push_back("key " + key + " deleted");
        prefs_ = now;
    }

    std::string text() const {
        std::ostringstream out;
        for (auto& l : lines_) out << l << "\n";
        return out.str();
    }

private:
    test::Harness& h_;
    size_t logSeen_ = 0, soundSeen_ = 0;
    nlohmann::json prefs_;
    std::vector<std::string> lines_;
};

struct GameSceneRun : ::testing::Test {
    test::Harness h;
    EventLog events{h};

    void frame() {
        h.step();
        events.collect();
    }
    void wait(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / h.dt - 1e-4));
        for (int i = 0; i < frames; ++i) frame();
    }
    void click(const eng::GameObject& element) {
        const eng::Vec2 p = h.screenOf(element);
        h.backend.press(p);
        frame();
        h.backend.release(p);
        frame();
    }
    // Waits until the board takes input again after a start.
    void waitForInput() {
        for (int i = 0; i < 600 && !block::PlayingManager::instance->isMoveBeginGame; ++i) frame();
        ASSERT_TRUE(block::PlayingManager::instance->isMoveBeginGame);
    }
    // A slow drag (no throw) of a piece by some cells along its axis, from its first cell.
    void dragPiece(block::BlockObj& piece, int cells) {
        auto* hit = piece.boxs.front()->get<eng::BoxCollider2D>();
        ASSERT_NE(hit, nullptr);
        const eng::Vec2 c = hit->worldBounds().center();
        const eng::Vec3 from{c.x, c.y, 0};
        const eng::Vec3 offset =
            piece.horizontal ? eng::Vec3{float(cells), 0, 0} : eng::Vec3{0, float(cells), 0};
        const eng::Vec2 a = h.screenOfWorld(from), b = h.screenOfWorld(from + offset);
        h.backend.press(a);
        frame();
        const int moves = 10;
        for (int i = 1; i <= moves; ++i) {
            h.backend.move(a + (b - a) * (float(i) / moves));
            wait(0.05f);
        }
        h.backend.release(b);
        frame();
    }
    std::string label(const std::string& name) { return h.object(name).get<eng::Text>()->text(); }
    void noteLabels() {
        events.note("labels level=" + label("LevelText") + " pack=" + label("PackText") +
                    " moves=" + h.object("MovesCard").find("Value")->get<eng::Text>()->text() +
                    " best=" + h.object("BestCard").find("Value")->get<eng::Text>()->text());
    }
};

TEST_F(GameSceneRun, FirstLevelSolvedByDragsThenTheNextLevel) {
    h.engine->addScene("Selectgame", scenes::buildSelectGame);
    h.engine->addScene("Game",
                       [](eng::Scene& s) { scenes::buildGame(s, menustest::examplePacks()); });
    // Ad loads finish on a worker thread after a delay in real time, so on a busy machine one
    // could land inside the run; none does.
    eng::ads::AdService::of(*h.engine).loadDelay(3600);
    h.engine->loadSceneNow("Game");
    events.mark("scene loaded");
    wait(0.5f);

    events.mark("play");
    click(h.object("PlayButton"));
    wait(0.5f);
    events.mark("pack list");
    click(h.scene()
              .findObjectOfType<menus::PackScreen>(true)
              ->expandableListHandler->ItemAt(0)
              ->gameObject());
    wait(0.6f);
    events.mark("level pages");
    for (auto* tile : h.scene().findObjectsOfType<menus::LevelListItem>())
        if (tile->current) click(tile->gameObject());
    wait(0.2f);
    auto* gm = block::GameManager::instance.get();
    auto* pm = block::PlayingManager::instance.get();
    ASSERT_TRUE(gm && pm);
    ASSERT_NE(gm->CurrentLevel, nullptr);
    noteLabels();
    waitForInput();

    const auto steps = gm->CurrentLevel->hintContainer.hints;
    ASSERT_FALSE(steps.empty());
    for (size_t i = 0; i < steps.size(); ++i) {
        events.mark("step " + std::to_string(i + 1) + ": block " +
                    std::to_string(steps[i].blockIndex) + " by " +
                    std::to_string(steps[i].numberMove));
        ASSERT_LT(static_cast<size_t>(steps[i].blockIndex), pm->blockObjsInGame.size());
        dragPiece(*pm->blockObjsInGame[static_cast<size_t>(steps[i].blockIndex)],
                  steps[i].numberMove);
        wait(0.1f);
        if (!pm->isWinGame) noteLabels();
    }
    EXPECT_TRUE(pm->isWinGame);
    events.mark("waiting for the win popup and its stars");
    wait(3);
    events.note("win popup " + h.object("MoveText").get<eng::Text>()->text() + " " +
                h.object("BestMoveText").get<eng::Text>()->text());

    events.mark("next level");
    click(h.object("NextButton"));
    // Input is still on from the level won; the new level locks it when its blocks are placed.
    wait(0.2f);
    waitForInput();
    noteLabels();
    wait(0.5f);
    events.mark("end");

    const std::filesystem::path expectedFile =
        test::Harness::sourceDir() / "tests/scenes/expected/game_scene.log";
    const std::string actual = events.text();
    if (std::getenv("PP_UPDATE_EXPECTED")) {
        std::ofstream(expectedFile) << actual;
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    std::ifstream in(expectedFile);
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() != actual) {
        const auto actualFile = std::filesystem::temp_directory_path() / "game_scene.actual.log";
        std::ofstream(actualFile) << actual;
        ADD_FAILURE() << "the event log differs from " << expectedFile << "; the actual log is in "
                      << actualFile << " (run with PP_UPDATE_EXPECTED=1 to store it)";
    }
}

}  // namespace
