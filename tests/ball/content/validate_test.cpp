// balltool validate finds what is wrong with a level: a target that is not the optimum, a
// hint that is not an optimal track, a star off the track, a repeated layout, disorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "tools/balltool/level_files.h"
#include "tools/balltool/world_check.h"

namespace balltool {
namespace {

namespace fs = std::filesystem;

// Generates a small world of four levels, writes it to a temporary folder and runs the
// shipped-level check on it, first intact and then with one rule or another broken. The tests edit
// the records in memory, but the check works on the folder, so a change counts only after Write
// has stored that level. Problems are recognised by a piece of their message.
class ValidateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders of this fixture's tests apart. The folder is also
        // emptied first, because a run that crashed never reached TearDown.
        dir_ = fs::temp_directory_path() /
               ("balltool_validate_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        puzzles::ball::WorldPlan plan;
        plan.recipes = {{3, 1, 2, 4, 0, 0, 1}};
        plan.count = 4;
        plan.shortest = 3;
        plan.longest = 6;
        // A fixed seed keeps the levels the same from run to run; the tests below pick levels by
        // index and rely on their shape and order.
        plan.seed = 7;
        plan.mostStates = 20000;
        const auto levels = puzzles::ball::GenerateWorld(plan);
        ASSERT_EQ(levels.size(), 4u);
        for (size_t l = 0; l < levels.size(); ++l) {
            records_.push_back(RecordOf(levels[l]));
            Write(static_cast<int>(l));
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(int l) {
        // A failed assertion here returns from Write only; the calling test carries on.
        ASSERT_TRUE(tools::WriteText(LevelFile(dir_, 0, l),
                                     ball::WriteLevel(records_[static_cast<size_t>(l)])));
    }
    std::vector<std::string> Problems() { return CheckShipped(dir_, 1, 4, 2).problems; }
    static bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
        // One match is enough, so further problems caused by the same damage don't matter.
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(what) != std::string::npos; });
    }

    fs::path dir_;
    std::vector<ball::Level> records_;
};

TEST_F(ValidateTest, GeneratedLevelsPass) {
    const CheckReport report = CheckShipped(dir_, 1, 4, 2);
    for (const std::string& p : report.problems) ADD_FAILURE() << p;
    ASSERT_EQ(report.worlds.size(), 1u);
    // The four levels reach both ends of the plan's range, 3 and 6 moves.
    EXPECT_EQ(report.worlds[0].shortest, 3);
    EXPECT_EQ(report.worlds[0].longest, 6);
}

TEST_F(ValidateTest, EachBrokenRuleIsReported) {
    struct Case {
        const char* name;
        int level;
        std::function<void(ball::Level&)> breakIt;
        const char* problem;
    };
    // Each case trips a different check. The reversed hint keeps its cells adjacent but runs from
    // goal to start. The gap removes the second cell, so the first and third become consecutive
    // while both ends stay right.
    const Case cases[] = {
        {"target above the optimum", 1, [](ball::Level& l) { ++l.targetMove; }, "the optimum is"},
        {"hint reversed", 2,
         [](ball::Level& l) { std::reverse(l.hintPath.begin(), l.hintPath.end()); },
         "from the start cell to the goal cell"},
        {"hint with a gap", 2, [](ball::Level& l) { l.hintPath.erase(l.hintPath.begin() + 1); },
         "are not neighbours"},
        {"unreadable record", 0, [](ball::Level& l) { l.size = 9; }, "rejected by the reader"},
    };
    for (const Case& c : cases) {
        const ball::Level saved = records_[static_cast<size_t>(c.level)];
        c.breakIt(records_[static_cast<size_t>(c.level)]);
        Write(c.level);
        const auto problems = Problems();
        EXPECT_TRUE(Mentions(problems, c.problem))
            << c.name << ": " << (problems.empty() ? "no problem" : problems.front());
        // Restoring the record and its file keeps one case's damage out of the next; the check
        // after the loop confirms that the folder is whole again.
        records_[static_cast<size_t>(c.level)] = saved;
        Write(c.level);
    }
    EXPECT_TRUE(Problems().empty());
}

TEST_F(ValidateTest, StarOnTheStartOrOffTheTrackIsReported) {
    ball::Level& l = records_[3];
    l.mode = ball::Level::LevelMode::Star;
    // The generated stars are cleared first so that the count below covers every star in the
    // level.
    for (auto& t : l.maps) t.hasStar = false;
    // The start, the goal and the first other tile.
    int placed = 0;
    for (auto& t : l.maps) {
        const bool other = t.type == ball::TileKinds::Type::Normal && placed < 2;
        if (t.type == ball::TileKinds::Type::Start || t.type == ball::TileKinds::Type::Goal ||
            other) {
            t.hasStar = true;
            ++placed;
        }
    }
    // How many stars are placed depends on the order of the tiles in maps, so the total is
    // confirmed before the level is written.
    ASSERT_EQ(placed, 3);
    Write(3);
    EXPECT_TRUE(Mentions(Problems(), "is not on a tile of the optimal track"));
}

TEST_F(ValidateTest, RepeatedLayoutsAndDisorderAreReported) {
    // The whole record is copied, hint and target included, so Level_1 still agrees with itself
    // and it is the repetition that gets reported.
    records_[1] = records_[0];
    Write(1);
    EXPECT_TRUE(Mentions(Problems(), "the same layout as World_0/Level_0"));
    // Level 3 needs more moves than level 2, so after the swap the shorter one follows the longer.
    // Both files must be rewritten before checking; Level_1 is still a copy, and its problem may
    // appear alongside.
    std::swap(records_[2], records_[3]);
    Write(2);
    Write(3);
    EXPECT_TRUE(Mentions(Problems(), "shorter than the level before it"));
}

}  // namespace
}  // namespace balltool
