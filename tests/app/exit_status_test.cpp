// A run whose progress cannot be saved says so on stderr and exits with status 3.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/rect_transform.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

// A script that answers the consent panel, which stores and flushes the answer.
std::string answerConsentScript() {
    // The game is first run in-process just to find where the button lies, so the script follows
    // the layout instead of fixed coordinates.
    test::Harness h;
    scenes::registerScenes(*h.engine);
    h.engine->loadSceneNow("Selectgame");
    h.advance(0.5f);  // the panel is up and laid out
    const eng::Vec2 accept = h.screenOf(h.object("Accept"));
    // The first wait matches the half second used above to lay the panel out; the last leaves
    // frames for the click to be handled before the run ends.
    return "wait 0.5\nclick " + std::to_string(accept.x) + " " + std::to_string(accept.y) +
           "\nwait 0.5\n";
}

TEST(ProgramExit, UnsavedProgressIsReportedOnStderrWithItsOwnStatus) {
    struct Case {
        const char* name;
        bool blocked;
        int status;
    };
    for (const Case c : {Case{"writable", false, 0}, Case{"folder cannot be made", true, 3}}) {
        SCOPED_TRACE(c.name);
        apptest::Folder dir;
        std::ofstream(dir.path() / "blocked") << "x";
        // "blocked" is a plain file, so no folder can be created beneath it and saving must fail.
        const fs::path data = dir.path() / (c.blocked ? "blocked/sub" : "data");
        const fs::path script = dir.path() / "consent.txt";
        std::ofstream(script) << answerConsentScript();
        const fs::path dump = dir.path() / "prefs.json";

        auto run = apptest::runProgram(
            PP_GAME_PROGRAM, {"--headless", "--frames", "90", "--data-dir", data.string(),
                              "--script", script.string(), "--dump-prefs", dump.string()});
        EXPECT_EQ(run.status, c.status) << run.errors;
        const bool reported =
            run.errors.find("progress of this run could not be saved") != std::string::npos;
        // The message and the status go together: status 3 with the message, status 0 without it.
        EXPECT_EQ(reported, c.blocked) << run.errors;
        std::ifstream in(dump);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Expected in both cases: the answer was taken and is in the dump even when the data
        // folder could not be made, which also proves that the click landed.
        EXPECT_NE(text.find("\"npa\": 0"), std::string::npos) << text;
    }
}

}  // namespace
