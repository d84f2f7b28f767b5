// The program's start-up puts the protected layer in its enciphered mode before anything uses
// the store: a switch changed in a scene that never passes the start scene is stored sealed,
// and a forged plain entry is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "common/protected_prefs.h"
#include "scenes/scene_list.h"
#include "shell/music.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;
using P = common::CProtectedPrefs;

// Opens the block game's settings and turns the shared music switch off.
std::string musicOffScript() {
    test::Harness h;
    scenes::registerScenes(*h.engine);
    h.engine->loadSceneNow("Game");
    h.advance(1);
    const eng::Vec2 gear = h.screenOf(h.object("SettingsButton"));
    h.click(h.object("SettingsButton"));
    h.advance(1);
    const eng::Vec2 toggle = h.screenOf(h.object("SharedMusic"));
    auto at = [](eng::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    return "wait 1\nclick " + at(gear) + "\nwait 1\nclick " + at(toggle) + "\nwait 0.5\n";
}

nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

struct ProtectedStart : ::testing::Test {
    apptest::Folder dir;
    // The program's own salt, so the test knows the keys it hides entries under.
    ProtectedStart() {
        eng::Log log;
        P::setSalt(eng::Settings::load(test::Harness::assetsDir() / "settings.json", log)
                       .getInt("protected_prefs_salt", 0));
    }
    ~ProtectedStart() override {
        P::setSalt(0);
        P::useRijndael(false);
    }
};

TEST_F(ProtectedStart, ASwitchChangedInTheBlockGameIsStoredSealed) {
    const fs::path script = dir.path() / "music.txt", dump = dir.path() / "prefs.json";
    std::ofstream(script) << musicOffScript();
    auto run = apptest::runProgram(
        PP_GAME_PROGRAM, {"--headless", "--scene", "Game", "--frames", "240", "--data-dir",
                          (dir.path() / "data").string(), "--script", script.string(),
                          "--dump-prefs", dump.string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json stored = readJson(dump);
    const std::string key = P::hashedKey(shell::Music::kEnabledKey);
    ASSERT_TRUE(stored.contains(key)) << stored.dump(1);
    // Every protected entry (a key hash) holds sealed text, never a plain value.
    const std::regex hash("[0-9a-f]{64}");
    for (const auto& [name, value] : stored.items()) {
        if (std::regex_match(name, hash)) {
            EXPECT_TRUE(value.is_string()) << name << " " << value;
        }
    }

    ASSERT_TRUE(stored[key].is_string());
    eng::Log log;
    eng::PreferenceStore again(log);
    again.setString(key, stored[key].get<std::string>());
    P::useRijndael(true);
    EXPECT_EQ(P::GetInt(again, shell::Music::kEnabledKey, 1), 0) << "the switch is off";
    EXPECT_TRUE(log.lines().empty());
}

// A balance written as a plain number, as anyone who knows the key hash could: the ball game
// refuses it with a line and never seals it as its own.
TEST_F(ProtectedStart, AForgedPlainBalanceIsRefusedAndNeverSealed) {
    const fs::path data = dir.path() / "data", dump = dir.path() / "prefs.json",
                   logFile = dir.path() / "run.log";
    const std::string key = P::hashedKey("coins");
    {
        eng::Log log;
        fs::create_directories(data);
        auto store = eng::PreferenceStore::open(data / "prefs.sqlite", log);
        store->setInt("npa", 0);
        store->setInt(key, 999999);
        ASSERT_TRUE(store->flush());
    }
    auto run = apptest::runProgram(
        PP_GAME_PROGRAM, {"--headless", "--scene", "WorldList", "--frames", "60", "--data-dir",
                          data.string(), "--log", logFile.string(), "--dump-prefs", dump.string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(readJson(dump)[key], 999999) << "left as it was, not sealed";
    std::ifstream in(logFile);
    const std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("The value under " + key + " was altered"), std::string::npos) << lines;
}

}  // namespace
