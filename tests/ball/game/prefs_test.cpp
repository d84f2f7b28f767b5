// The ball game's progress store: defaults, keys per mode and world, and damaged values.
#include "ball/prefs.h"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"

namespace ball {
namespace {

// Each test gets a new, empty store and log. The log is declared first because the store is built
// with it, and members are initialised in order of declaration.
class BallPrefs : public ::testing::Test {
protected:
    eng::Log log;
    eng::PreferenceStore store{log};
};

// Every getter must give its default from an empty store, with no write and no log line: a missing
// value is normal, not damaged. A best move of -1 means none stored, which keeps it distinct from
// any count of moves.
TEST_F(BallPrefs, FreshInstall) {
    EXPECT_EQ(Prefs::currentMode(store), "NoStar");
    EXPECT_EQ(Prefs::currentWorld(store), 0);
    EXPECT_EQ(Prefs::currentLevel(store), 0);
    EXPECT_EQ(Prefs::unlockedLevel(store), 0);
    EXPECT_EQ(Prefs::bestMove(store), -1);
    for (int w = 0; w < 5; ++w) {
        EXPECT_EQ(Prefs::GetNumStar(store, w, 17), 0);
        EXPECT_EQ(Prefs::IsWorldUnlocked(store, "Star", w), w == 0);
    }
    EXPECT_EQ(Prefs::continuePlayMode(store), "Star");
    EXPECT_EQ(Prefs::continuePlayWorld(store), 0);
    EXPECT_EQ(Prefs::continuePlayLevel(store), 0);
    EXPECT_EQ(Prefs::noti5Ruby(store), 0);
    EXPECT_EQ(store.size(), 0u);  // reading writes nothing
    EXPECT_TRUE(log.lines().empty());
}

// World 0 stays open even with an explicit 0 stored under its key. Unlocking world 3 in "Star"
// opens neither the same world in "NoStar" nor world 2 before it.
TEST_F(BallPrefs, WorldZeroIsAlwaysUnlocked) {
    store.setInt("unlock_world_Star_0", 0);
    EXPECT_TRUE(Prefs::IsWorldUnlocked(store, "Star", 0));
    Prefs::UnlockWorld(store, "Star", 3);
    EXPECT_EQ(store.getInt("unlock_world_Star_3"), 1);
    EXPECT_TRUE(Prefs::IsWorldUnlocked(store, "Star", 3));
    EXPECT_FALSE(Prefs::IsWorldUnlocked(store, "NoStar", 3));
    EXPECT_FALSE(Prefs::IsWorldUnlocked(store, "Star", 2));
}

// Keys are put together at the time of the call. With mode "Star" and world 2 current,
// unlockedLevel writes unlocked_level_Star_2; SetNumStar is given its world and level, and takes
// just the mode from the store.
TEST_F(BallPrefs, KeysCarryTheCurrentMode) {
    Prefs::currentMode(store, "Star");
    Prefs::currentWorld(store, 2);
    Prefs::unlockedLevel(store, 7);
    Prefs::SetNumStar(store, 1, 17, 3);
    Prefs::currentWorld(store, 0);
    Prefs::currentLevel(store, 5);
    Prefs::bestMove(store, 14);
    EXPECT_EQ(store.getInt("unlocked_level_Star_2"), 7);
    EXPECT_EQ(store.getInt("num_star_Star_1_17"), 3);
    EXPECT_EQ(store.getInt("best_move_Star_0_5"), 14);
    EXPECT_EQ(Prefs::GetUnlockedLevel(store, "Star", 2), 7);

    // Switching modes hides the other mode's values without erasing them: the 3 stars read as 0
    // here and come back with "Star".
    Prefs::currentMode(store, "NoStar");
    EXPECT_EQ(Prefs::GetNumStar(store, 1, 17), 0);
    EXPECT_EQ(Prefs::bestMove(store), -1);
    EXPECT_EQ(Prefs::GetUnlockedLevel(store, "NoStar", 2), 0);
    Prefs::currentMode(store, "Star");
    EXPECT_EQ(Prefs::GetNumStar(store, 1, 17), 3);
}

// bestMove has no level argument, so currentLevel must be set before each read or write. The world
// was never set and reads as 0, which gives the key best_move_Star_0_4 below.
TEST_F(BallPrefs, BestMoveFollowsCurrentLevel) {
    Prefs::currentMode(store, "Star");
    Prefs::currentLevel(store, 3);
    Prefs::bestMove(store, 21);
    Prefs::currentLevel(store, 4);
    EXPECT_EQ(Prefs::bestMove(store), -1);
    Prefs::bestMove(store, 9);
    Prefs::currentLevel(store, 3);
    EXPECT_EQ(Prefs::bestMove(store), 21);
    EXPECT_EQ(store.getInt("best_move_Star_0_4"), 9);
}

// Level indices end at 119, yet an unlocked level of 120 is valid: it lies one past the last
// level. The empty log at the end shows that these upper limits are accepted.
TEST_F(BallPrefs, TheOtherKeys) {
    Prefs::continuePlayMode(store, "Star");
    Prefs::continuePlayWorld(store, 4);
    Prefs::continuePlayLevel(store, 119);
    Prefs::noti3Ruby(store, 1);
    Prefs::noti7Ruby(store, 2);
    Prefs::SetUnlockedLevel(store, "Star", 4, 120);
    EXPECT_EQ(store.getString("continue_play_mode"), "Star");
    EXPECT_EQ(store.getInt("continue_play_world"), 4);
    EXPECT_EQ(store.getInt("continue_play_level"), 119);
    EXPECT_EQ(store.getInt("noti_3_ruby"), 1);
    EXPECT_EQ(store.getInt("noti_7_ruby"), 2);
    EXPECT_EQ(Prefs::continuePlayWorld(store), 4);
    EXPECT_EQ(Prefs::continuePlayLevel(store), 119);
    EXPECT_EQ(Prefs::GetUnlockedLevel(store, "Star", 4), 120);  // every level solved
    EXPECT_TRUE(log.lines().empty());
}

// A value the game cannot have written reads as the default, with one line naming the key.
TEST_F(BallPrefs, DamagedValuesReadAsTheirDefault) {
    // The type of read picks the getter where a setter shares its name, and lets lambdas without
    // captures stand in for getters that need more arguments.
    struct Case {
        const char* key;
        int stored;
        std::int32_t (*read)(const eng::PreferenceStore&);
        int expected;
    };
    // Several values sit just past a limit: world 5 where 0 to 4 exist, level 120 after the last
    // index 119, and unlocked level 121 where 120 is still valid. The keys say NoStar and world 0
    // because the store is otherwise empty, so the current mode and place read as their defaults.
    const Case cases[] = {
        {"currentWorld", 5, Prefs::currentWorld, 0},
        {"currentLevel", -1, Prefs::currentLevel, 0},
        {"currentLevel", 120, Prefs::currentLevel, 0},
        {"unlocked_level_NoStar_0", 121, Prefs::unlockedLevel, 0},
        {"best_move_NoStar_0_0", 2147483647, Prefs::bestMove, -1},
        {"best_move_NoStar_0_0", -5, Prefs::bestMove, -1},
        {"num_star_NoStar_1_2", 99,
         [](const eng::PreferenceStore& s) { return Prefs::GetNumStar(s, 1, 2); }, 0},
        {"num_star_NoStar_1_2", -1,
         [](const eng::PreferenceStore& s) { return Prefs::GetNumStar(s, 1, 2); }, 0},
        {"unlock_world_Star_2", 7,
         [](const eng::PreferenceStore& s) {
             // The bool is converted so that the lambda's return type matches the function
             // pointer's.
             return std::int32_t(Prefs::IsWorldUnlocked(s, "Star", 2));
         },
         0},
        {"continue_play_world", 9, Prefs::continuePlayWorld, 0},
        {"continue_play_level", 500, Prefs::continuePlayLevel, 0},
        {"noti_4_ruby", -2, Prefs::noti4Ruby, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
        // Both are cleared so that the one line expected below can come from this case alone, not
        // from an earlier damaged value.
        store.deleteAll();
        log.clear();
        store.setInt(c.key, c.stored);
        EXPECT_EQ(c.read(store), c.expected);
        // ASSERT rather than EXPECT, as the next check reads the first line and must not run on an
        // empty log.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(c.key), std::string::npos) << log.lines()[0].text;
        EXPECT_EQ(store.getInt(c.key), c.stored);  // reading never rewrites
    }
}

// Covers a float, an int and an over-long string under keys of another kind, and a string that
// names no mode. Each of the four reads logs one line, and the two mode getters fall back to
// different defaults.
TEST_F(BallPrefs, ValuesOfTheWrongKindReadAsTheirDefault) {
    store.setFloat("best_move_NoStar_0_0", 3.f);
    EXPECT_EQ(Prefs::bestMove(store), -1);
    // 5 << 20 makes 5,242,880 digits, far more than any integer has.
    store.setString("currentWorld", std::string(5 << 20, '7'));
    EXPECT_EQ(Prefs::currentWorld(store), 0);
    store.setInt("currentMode", 1);
    EXPECT_EQ(Prefs::currentMode(store), "NoStar");
    store.setString("continue_play_mode", "Expert");
    EXPECT_EQ(Prefs::continuePlayMode(store), "Star");
    EXPECT_EQ(log.lines().size(), 4u);
}

// Read every frame by the labels, a damaged value is told once, and a stored mode is taken again.
TEST_F(BallPrefs, ADamagedValueIsToldOnceAndLeftAsItIs) {
    store.setString("currentMode", "Classic");
    store.setInt("currentWorld", 77);
    // Six reads of two damaged values must leave two log lines; logging on each read would leave
    // six.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Prefs::currentMode(store), "NoStar");
        EXPECT_EQ(Prefs::currentWorld(store), 0);
    }
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(store.getString("currentMode"), "Classic");
    EXPECT_EQ(store.getInt("currentWorld"), 77);
    // Writing a mode through the setter replaces the damaged text, so the next read returns it and
    // adds no line.
    Prefs::currentMode(store, "Star");
    EXPECT_EQ(Prefs::currentMode(store), "Star");
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace ball
