// Every shipped level passes the validator, and the packs keep their rules. Re-proving all 300
// takes a minute under the sanitizers, so the sanitized build checks the first pack alone and
// ./test runs the whole in its optimised build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/sanitized.h"
#include "tools/blocktool/pack_check.h"

namespace {

// Runs the pack checker over the shipped block levels and holds its report to fixed names, ids,
// level counts and move counts. The level directory is built from the PP_SOURCE_DIR environment
// variable when that is set, otherwise from the macro of the same name.
std::filesystem::path LevelDir() {
    const char* env = std::getenv("PP_SOURCE_DIR");
    return std::filesystem::path(env ? env : PP_SOURCE_DIR) / "assets" / "levels" / "block";
}

TEST(ShippedLevels, PassTheValidatorAndThePackRules) {
    if (test::kSanitized) GTEST_SKIP() << "run by the optimised build";
    const int threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    const blocktool::CheckReport report = blocktool::CheckPacks(LevelDir(), threads);
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
    EXPECT_TRUE(report.ok()) << report.Summary();

    const std::vector<std::string> names{"Beginner", "Intermediate", "Advanced", "Expert",
                                         "Master"};
    ASSERT_EQ(report.packs.size(), names.size());
    int previousLongest = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto& pack = report.packs[i];
        EXPECT_EQ(pack.name, names[i]);
        EXPECT_EQ(pack.id, static_cast<int>(i));
        ASSERT_EQ(pack.moves.size(), 60u) << pack.name;
        EXPECT_TRUE(std::is_sorted(pack.moves.begin(), pack.moves.end())) << pack.name;
        // Each pack starts where the one before it ends.
        EXPECT_GE(pack.moves.front(), previousLongest) << pack.name;
        previousLongest = pack.moves.back();
    }
    const auto& master = report.packs.back().moves;
    EXPECT_GE(master.back(), 45);
    EXPECT_GE(std::count_if(master.begin(), master.end(), [](int m) { return m >= 40; }), 10);
    EXPECT_EQ(report.levels, 300);
}

// A folder without a pack list: its one pack file is checked on its own.
TEST(ShippedLevels, TheFirstPackAloneInAFolderPassesTheValidator) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("blocktool_first_pack_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(LevelDir() / "beginner.json", dir / "beginner.json");
    const blocktool::CheckReport report = blocktool::CheckPacks(dir, 2);
    fs::remove_all(dir);
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
    ASSERT_EQ(report.packs.size(), 1u);
    EXPECT_EQ(report.packs[0].name, "Beginner");
    EXPECT_EQ(report.levels, 60);
}

}  // namespace
