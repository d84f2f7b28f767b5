// --scene: the usage text and the README name every scene the game registers, each of them
// starts, and a name that is none is refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenes/scene_list.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

TEST(SceneFlag, EverySceneIsListedAndStartsAndAnUnknownOneIsRefused) {
    const std::vector<std::string> names = scenes::sceneNames();
    ASSERT_FALSE(names.empty());
    apptest::Folder dir;
    // A bad flag prints the usage on the standard error.
    const auto bad = apptest::runProgram(PP_GAME_PROGRAM, {"--frames", "0"});
    EXPECT_EQ(bad.status, 2);
    const std::string readme = apptest::readText(fs::path(PP_SOURCE_DIR) / "README.md");
    const size_t row = readme.find("| `--scene NAME` |");
    ASSERT_NE(row, std::string::npos);
    const std::string readmeRow = readme.substr(row, readme.find('\n', row) - row);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(bad.errors.find(" " + name), std::string::npos) << bad.errors;
        EXPECT_NE(readmeRow.find("`" + name + "`"), std::string::npos) << readmeRow;
        const auto run = apptest::runProgram(
            PP_GAME_PROGRAM, {"--headless", "--frames", "3", "--scene", name, "--data-dir",
                              (dir.path() / "data").string()});
        EXPECT_EQ(run.status, 0) << run.errors;
    }
    const auto unknown = apptest::runProgram(
        PP_GAME_PROGRAM, {"--headless", "--frames", "3", "--scene", "Nowhere", "--data-dir",
                          (dir.path() / "data").string()});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.errors.find("no scene named Nowhere"), std::string::npos) << unknown.errors;
}

}  // namespace
