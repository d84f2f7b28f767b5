// Stored progress is taken only when the game could have written it: anything else reads as its
// default, with one log line, and is left in the store as it is.
#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "block/stored_value.h"
#include "tests/block/board_fixture.h"

namespace blocktest {
namespace {

using StoredValuesTest = BoardTest;

// Pack A has five levels and pack B four, each with the same board. B needs id 1 because the
// "Mode_1" cases read progress by that id, and its four levels make 4 the highest value they
// accept.
std::vector<block::GameModeInfor> TwoPacks() {
    auto a = Pack("A", std::vector<std::string>(5, kExampleLayout),
                  std::vector<std::string>(5, kExampleHints));
    auto b = Pack("B", std::vector<std::string>(4, kExampleLayout),
                  std::vector<std::string>(4, kExampleHints));
    b.idGameMode = 1;
    return {a, b};
}

TEST_F(StoredValuesTest, OutOfRangeOrWrongKindReadsAsTheDefaultOnceAndIsNotWrittenBack) {
    using Value = eng::PreferenceStore::Value;
    // The value is held as a variant so that a case can store the wrong kind under a key as well
    // as a wrong number.
    struct Case {
        const char* key;
        Value stored;
        int expected;  // what the game reads
    };
    // 5 << 20 is 5,242,880 digits, so a log line that quoted the stored text would break the 200
    // character limit checked below.
    const std::string huge(5 << 20, '7');
    const Case cases[] = {
        {"Star_0_2", 99, 0},
        {"Star_0_2", -1, 0},
        {"Star_0_2", 3, 3},
        {"Star_0_2", std::string("2"), 0},
        {"Move_0_2", -2147483647, 0},
        {"Move_0_2", 0.5f, 0},
        {"Move_0_2", huge, 0},
        {"Move_0_2", 41, 41},
        {"Mode_1", 99, 1},  // pack B has 4 levels
        {"Mode_1", 0, 1},
        {"Mode_1", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Several cases share a key, so the index within the array tells which one failed.
        SCOPED_TRACE(&c - cases);
        h.prefs->deleteAll();
        // The setter follows the kind held. The branches must be if constexpr, because a plain if
        // would have to compile setInt with a string too.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) h.prefs->setInt(c.key, v);
                if constexpr (std::is_same_v<T, float>) h.prefs->setFloat(c.key, v);
                if constexpr (std::is_same_v<T, std::string>) h.prefs->setString(c.key, v);
            },
            c.stored);
        // Cleared before Build, so a line logged while the game loads its progress counts together
        // with the explicit read below: one line for both.
        h.log.clear();
        Build(TwoPacks());
        // Index 1 is the second level of pack 0, the one behind the keys ending in _0_2.
        const block::LevelBlock& level = gm->GetLevelGameMode(0)[1];
        int read = 0;
        if (std::string_view(c.key).starts_with("Star")) read = level.GetStar(*h.prefs);
        if (std::string_view(c.key).starts_with("Move")) read = level.LoadBestMove(*h.prefs);
        if (std::string_view(c.key).starts_with("Mode")) read = gm->GetLevelCompleteMode(1);
        EXPECT_EQ(read, c.expected);
        // Only an integer that reads back as itself is valid: 3, 41 and 4 here. A stored 0 for
        // "Mode_1" reads as 1, so it must be reported.
        const bool valid =
            std::holds_alternative<int>(c.stored) && std::get<int>(c.stored) == c.expected;
        size_t lines = 0;
        for (const auto& l : h.logTexts())
            if (l.find(c.key) != std::string::npos) {
                ++lines;
                EXPECT_LT(l.size(), 200u) << "the stored text is not copied into the log";
            }
        EXPECT_EQ(lines, valid ? 0u : 1u);
        // Left as it is: neither removed nor written over.
        ASSERT_TRUE(h.prefs->hasKey(c.key));
        // Comparing the variants checks the kind as well as the value.
        EXPECT_EQ(*h.prefs->find(c.key), c.stored);
        // Read again: nothing more to report.
        if (std::string_view(c.key).starts_with("Star")) level.GetStar(*h.prefs);
        // Only the star cases are read a second time; for the other keys this recount just
        // confirms the first.
        size_t again = 0;
        for (const auto& l : h.logTexts()) again += l.find(c.key) != std::string::npos;
        EXPECT_EQ(again, lines);
    }
}

TEST_F(StoredValuesTest, ALargeStarBalanceOpensTheGameWithEveryPackCountingIt) {
    // Five packs each count the one shared balance: a 32-bit sum would overflow.
    h.prefs->setInt("TotalStar_MoveBlock", 429496730);
    std::vector<block::GameModeInfor> packs;
    for (int p = 0; p < 5; ++p) {
        auto pack = Pack("P" + std::to_string(p), {kExampleLayout}, {kExampleHints});
        pack.idGameMode = p;
        packs.push_back(pack);
    }
    Build(packs);
    // The getter gives the balance once, while the field holds the sum over the packs, stopped at
    // the maximum.
    EXPECT_EQ(gm->GetTotalStarEarnAllMode(), 429496730);
    EXPECT_EQ(gm->totalStarEarnAllMode, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(gm->gameModeInfors[4].totalStarInMode, 429496730);
}

TEST(StoredValue, SwitchesAndUnlocksAreZeroOrOne) {
    eng::Log log;
    eng::PreferenceStore prefs(log);
    for (int stored : {0, 1, 2, -1, 2147483647}) {
        prefs.setInt("Music", stored);
        const int expected = stored == 0 || stored == 1 ? stored : 0;
        EXPECT_EQ(block::StoredValue::Int(prefs, "Music", 0, 1, 0), expected) << stored;
    }
    // 2, -1 and 2147483647 are refused. They share one key, so each newly stored bad value gets
    // its own line.
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
}  // namespace blocktest
