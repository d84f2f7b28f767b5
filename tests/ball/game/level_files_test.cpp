// The editor's level write: the new text is synced to disk before the rename makes it the level
// and the folder after it, temporaries an interrupted save left are cleared, and a record with a
// number no text can hold is refused before anything is written.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ball/format/level_reader.h"
#include "ball/level_files.h"
#include "tests/ball/game/level_fixtures.h"
#include "tests/support/harness.h"

namespace {

// What the program asked of the file system, in order, while `recording` is set: "fsync PATH"
// and "rename FROM TO".
bool recording = false;
std::vector<std::string> calls;

std::string pathOf(int fd) {
    char link[4096];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
    return n > 0 ? std::string(link, static_cast<size_t>(n)) : "?";
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// These stand in for the C library's, note the call, and pass it on.
extern "C" int fsync(int fd) {
    if (recording) calls.push_back("fsync " + pathOf(fd));
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (recording) calls.push_back(std::string("rename ") + from + " " + to);
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

namespace balltest {
namespace {

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct LevelFilesTest : ::testing::Test {
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() /
        ("levelfiles_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path folder = assets / "levels" / "ball" / "World_0";
    std::unique_ptr<test::Harness> h;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        h = std::make_unique<test::Harness>(test::Harness::Options{540, 960, assets, {}});
    }
    void TearDown() override {
        recording = false;
        h.reset();
        std::error_code ignored;
        std::filesystem::remove_all(assets, ignored);
    }
    std::filesystem::path file(int level) const {
        return folder / ("Level_" + std::to_string(level) + ".json");
    }
    bool write(int level, const ball::Level& record, std::string& error) {
        return ball::LevelFiles::Write(*h->engine, 0, level, record, error);
    }
};

TEST_F(LevelFilesTest, TheTextReachesTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    std::string error;
    calls.clear();
    recording = true;
    ASSERT_TRUE(write(0, ball::testing::SmallLevel(), error)) << error;
    recording = false;
    const std::string real = std::filesystem::canonical(file(0)).string();
    const std::string temp = file(0).string() + ".tmp";
    const std::vector<std::string> expected = {
        "fsync " + std::filesystem::canonical(folder).string() + "/Level_0.json.tmp",
        "rename " + temp + " " + file(0).string(),
        "fsync " + std::filesystem::canonical(folder).string(),
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(real, std::filesystem::canonical(folder).string() + "/Level_0.json");
    EXPECT_TRUE(ball::ReadLevel(fileText(file(0))).level);
}

TEST_F(LevelFilesTest, TemporariesAnInterruptedSaveLeftAreCleared) {
    // Saves of levels 0 and 3 stopped between their write and their rename.
    std::ofstream(file(0).string() + ".tmp") << "{\"mode\":0,\"si";
    std::ofstream(file(3).string() + ".tmp").close();
    // Files of other kinds stay.
    std::ofstream(folder / "notes.tmp") << "kept";
    std::ofstream(folder / "Level_5.json") << "kept";
    std::string error;
    ASSERT_TRUE(write(1, ball::testing::SmallLevel(), error)) << error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Level_1.json", "Level_5.json", "notes.tmp"}));
}

TEST_F(LevelFilesTest, ARecordWithANumberNoTextHoldsIsRefusedAndNothingIsWritten) {
    std::string error;
    const ball::Level sound = ball::testing::SmallLevel();
    ASSERT_TRUE(write(0, sound, error)) << error;
    const std::string before = fileText(file(0));
    for (float bad :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        ball::Level broken = sound;
        broken.hintPath[2].z = bad;
        error.clear();
        EXPECT_FALSE(write(0, broken, error));
        EXPECT_NE(error.find("not finite"), std::string::npos) << error;
        EXPECT_EQ(fileText(file(0)), before);
        EXPECT_FALSE(std::filesystem::exists(file(0).string() + ".tmp"));
    }
}

}  // namespace
}  // namespace balltest
