// The game program under --script: the same script gives the same run, ad loads included.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with these arguments; answers its exit status.
int run(std::vector<std::string> args) {
    args.insert(args.begin(), PP_GAME_PROGRAM);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ScriptRun : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("pp_script_run_" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // One run from a fresh store; answers its log.
    std::string play(const std::string& script, const std::string& name) {
        const fs::path data = dir / name, log = dir / (name + ".log"), file = dir / "run.txt";
        fs::create_directories(data);
        std::ofstream(file) << script;
        const int status = run({"--headless", "--scene", "Game", "--frames", "300", "--script",
                                file.string(), "--data-dir", data.string(), "--log", log.string(),
                                "--assets", test::Harness::assetsDir().string()});
        EXPECT_EQ(status, 0) << name;
        return read(log);
    }
};

TEST_F(ScriptRun, TheSameScriptGivesTheSameLogWithAdsLoadedOnGameTime) {
    // The banner, interstitial and rewarded video load 1.5 s of game time after the start.
    const std::string script = "wait 1\nwait 3\n";
    const std::string first = play(script, "first");
    const std::string second = play(script, "second");
    EXPECT_EQ(first, second);
    // A run far quicker than real time still sees the loads finish, as the frames say.
    EXPECT_NE(first.find("HandleAdLoaded event received"), std::string::npos) << first;
}

}  // namespace
