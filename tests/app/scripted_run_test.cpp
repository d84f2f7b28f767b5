// The program's switches for scripted runs: --record-urls opens no web page and records the
// address instead, and --relaunch-on-quit plays a script on past a quit of the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/ui/rect_transform.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

using apptest::readText;

// The first launch's consent panel, laid out: where its privacy link is.
eng::Vec2 privacyLink() {
    test::Harness h;
    scenes::registerScenes(*h.engine);
    h.engine->loadSceneNow("Selectgame");
    h.advance(0.5f);
    return h.screenOf(h.object("PrivacyPolicy"));
}

TEST(ScriptedRun, RecordedAddressesNeverReachTheDesktopsOpener) {
    const eng::Vec2 link = privacyLink();
    const std::string url = test::Harness().settings.getString("privacy_policy_url");
    ASSERT_FALSE(url.empty());
    for (const bool record : {true, false}) {
        SCOPED_TRACE(record ? "recorded" : "opened");
        apptest::Folder dir;
        // A stand-in for the desktop's opener, found first on the PATH, notes what it is given.
        fs::create_directories(dir.path() / "bin");
        std::ofstream(dir.path() / "bin" / "xdg-open")
            << "#!/bin/sh\necho \"$1\" >> '" << (dir.path() / "opened.txt").string() << "'\n";
        fs::permissions(dir.path() / "bin" / "xdg-open", fs::perms::owner_all);
        std::ofstream(dir.path() / "tap.txt")
            << "wait 0.5\nclick " << link.x << " " << link.y << "\nwait 0.5\nquit\n";
        std::vector<std::string> args = {"--frames",   "600",
                                         "--data-dir", (dir.path() / "data").string(),
                                         "--script",   (dir.path() / "tap.txt").string()};
        if (record) args.insert(args.end(), {"--record-urls", (dir.path() / "urls.txt").string()});
        const char* path = std::getenv("PATH");
        const auto run = apptest::runProgram(PP_GAME_PROGRAM, args,
                                             {"PATH=" + (dir.path() / "bin").string() + ":" +
                                              (path != nullptr ? path : "/usr/bin")});
        ASSERT_EQ(run.status, 0) << run.errors;
        // The opener runs on its own: give it a moment to write.
        for (int i = 0; i < 100 && !record && !fs::exists(dir.path() / "opened.txt"); ++i)
            usleep(20000);
        EXPECT_EQ(readText(dir.path() / "urls.txt"), record ? url + "\n" : "");
        EXPECT_EQ(readText(dir.path() / "opened.txt"), record ? "" : url + "\n");
    }
}

TEST(ScriptedRun, AQuitOfTheGameGoesOnAtTheNextSceneStepWhenAsked) {
    // The block game's main screen quits on the back key.
    const std::string script =
        "wait 0.5\nkey escape\nwait 5\nkey escape\nscene Selectgame\nwait 0.5\nquit\n";
    for (const bool relaunch : {true, false}) {
        SCOPED_TRACE(relaunch ? "relaunched" : "ended");
        apptest::Folder dir;
        std::vector<std::string> args{"--frames", "2000", "--scene", "Game"};
        if (relaunch) args.emplace_back("--relaunch-on-quit");
        const auto [run, log] = apptest::runScript(PP_GAME_PROGRAM, dir, script, args);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(log.find("Quit Game"), std::string::npos) << log;
        EXPECT_EQ(log.find("relaunched at line 5") != std::string::npos, relaunch) << log;
        EXPECT_EQ(log.find("[Script] scene Selectgame") != std::string::npos, relaunch) << log;
    }
}

}  // namespace
