// The progress code: what a store's progress is, its text form and back, the codes refused
// (typed, altered, cut short, of another version) and the merge that never lowers a value.
#include "shell/progress_code/progress_code.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/protected_prefs.h"
#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/prefs/preference_store.h"
#include "shell/progress_code/progress_record.h"

namespace {

using shell::CodeProblem;
using shell::ProgressRecord;

nlohmann::json Fixture() {
    std::ifstream in(std::string(PP_SOURCE_DIR) + "/tests/shell/progress_code_fixture.json");
    return nlohmann::json::parse(in);
}

struct ProgressCode : ::testing::Test {
    eng::Log log;
    eng::PreferenceStore store{log};
    nlohmann::json fixture = Fixture();
    void SetUp() override {
        common::CProtectedPrefs::setSalt(fixture["salt"].get<int32_t>());
        common::CProtectedPrefs::useRijndael(true);
    }
    void TearDown() override {
        common::CProtectedPrefs::useRijndael(false);
        common::CProtectedPrefs::setSalt(0);
    }
    ProgressRecord FixtureRecord() const {
        ProgressRecord r;
        for (const auto& [key, value] : fixture["record"].items()) r.values[key] = value.get<int>();
        return r;
    }
};

TEST_F(ProgressCode, TheStoresProgressGoesThroughItsCodeAndBack) {
    for (const auto& [key, value] : fixture["record"].items()) store.setInt(key, value.get<int>());
    common::CProtectedPrefs::SetInt(store, "coins", 75);
    // Not progress: where play stands, switches, consent, texts.
    store.setInt("currentWorld", 2);
    store.setInt("reduce_motion", 1);
    store.setInt("npa", 0);
    store.setString("currentMode", "Star");
    store.setString("stats_name", "text, not a number");

    const ProgressRecord read = shell::ReadProgress(store);
    ProgressRecord want = FixtureRecord();
    want.values["coins"] = 75;
    EXPECT_EQ(read, want);

    const std::string code = shell::EncodeProgress(read);
    ASSERT_FALSE(code.empty());
    const shell::DecodedCode back = shell::DecodeProgress(code);
    EXPECT_EQ(back.problem, CodeProblem::None);
    EXPECT_EQ(back.record, read);
    // As pasted: wrapped and with blanks around it.
    const std::string pasted = "  " + code.substr(0, 10) + "\n" + code.substr(10) + "\r\n";
    EXPECT_EQ(shell::DecodeProgress(pasted).record, read);
}

// The code of the fixture's record is the one in the fixture, made by the desktop build; the
// browser test reads the same file and makes the same code of the same record in the page.
TEST_F(ProgressCode, TheFixturesCodeIsTheDesktopsOwnAndReadsBack) {
    // Made under the shipped settings' salt, which the browser build reads too.
    std::ifstream settings(std::string(PP_SOURCE_DIR) + "/assets/settings.json");
    EXPECT_EQ(nlohmann::json::parse(settings)["protected_prefs_salt"], fixture["salt"]);
    const std::string code = shell::EncodeProgress(FixtureRecord());
    EXPECT_EQ(code, fixture["code"].get<std::string>()) << "the fixture's code is now " << code;
    const shell::DecodedCode back = shell::DecodeProgress(fixture["code"].get<std::string>());
    EXPECT_EQ(back.problem, CodeProblem::None);
    EXPECT_EQ(back.record, FixtureRecord());
}

TEST_F(ProgressCode, TypedAlteredShortenedAndOtherVersionCodesAreRefused) {
    const std::string code = shell::EncodeProgress(FixtureRecord());
    auto changed = [&](size_t at) {
        std::string c = code;
        c[at] = c[at] == 'A' ? 'B' : 'A';
        return c;
    };
    // The same record signed in a later form.
    auto otherVersion = [&] {
        eng::crypto::Bytes bytes = *eng::crypto::unbase64(code);
        bytes.resize(bytes.size() - 16);
        bytes[0] = shell::kProgressCodeVersion + 1;
        const auto mac = common::CProtectedPrefs::Sign(
            "progress code",
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        bytes.insert(bytes.end(), mac->begin(), mac->begin() + 16);
        return eng::crypto::base64(bytes);
    };
    const struct {
        const char* what;
        std::string code;
        CodeProblem problem;
    } cases[] = {
        {"empty", "", CodeProblem::NotACode},
        {"typed words", "my progress please", CodeProblem::NotACode},
        {"too short", "AAAA", CodeProblem::NotACode},
        {"first character changed", changed(0), CodeProblem::Altered},
        {"a middle character changed", changed(code.size() / 2), CodeProblem::Altered},
        {"a character of the HMAC changed", changed(code.size() - 6), CodeProblem::Altered},
        {"cut short by four characters", code.substr(0, code.size() - 4), CodeProblem::Altered},
        {"cut in half", code.substr(0, (code.size() / 8) * 4), CodeProblem::Altered},
        {"another version", otherVersion(), CodeProblem::OtherVersion},
    };
    for (const auto& c : cases) {
        const shell::DecodedCode d = shell::DecodeProgress(c.code);
        EXPECT_EQ(d.problem, c.problem) << c.what;
        EXPECT_TRUE(d.record.values.empty()) << c.what;
        EXPECT_FALSE(shell::ProblemText(d.problem).empty()) << c.what;
    }
    // Signed under another salt (another game's): refused as altered.
    common::CProtectedPrefs::setSalt(1);
    EXPECT_EQ(shell::DecodeProgress(code).problem, CodeProblem::Altered);
}

TEST_F(ProgressCode, AMergeKeepsTheBetterOfEachValueAndNeverLowersOne) {
    const struct {
        const char* key;
        std::optional<int> stored;
        int incoming;
        std::optional<int> merged;  // nothing: no change
    } cases[] = {
        {"Star_0_1", 1, 3, 3},
        {"Star_0_2", 3, 1, std::nullopt},
        {"Mode_1", 4, 4, std::nullopt},
        {"Mode_2", std::nullopt, 5, 5},
        {"TotalStar_MoveBlock", 50, 20, std::nullopt},
        {"coins", 10, 90, 90},
        {"unlock_world_Star_2", 0, 1, 1},
        // Fewer moves are better; none yet (0 for the block game, -1 for the ball game) is worst.
        {"Move_0_3", 20, 14, 14},
        {"Move_0_4", 14, 20, std::nullopt},
        {"Move_0_5", 0, 9, 9},
        {"Move_0_6", 9, 0, std::nullopt},
        {"best_move_Star_0_1", -1, 6, 6},
        {"best_move_Star_0_2", std::nullopt, -1, std::nullopt},
        {"daily_best_streak", 3, 8, 8},
        {"stats_levels_solved", 12, 11, std::nullopt},
        // Not progress: never taken from a code.
        {"currentWorld", 0, 3, std::nullopt},
        {"npa", 1, 0, std::nullopt},
    };
    ProgressRecord stored, incoming;
    for (const auto& c : cases) {
        if (c.stored) {
            if (std::string(c.key) == "coins")
                common::CProtectedPrefs::SetInt(store, c.key, *c.stored);
            else
                store.setInt(c.key, *c.stored);
        }
        incoming.values[c.key] = c.incoming;
    }
    stored = shell::ReadProgress(store);
    const auto changes = shell::MergeChanges(stored, incoming);
    for (const auto& c : cases) {
        const auto it =
            std::find_if(changes.begin(), changes.end(),
                         [&](const shell::ProgressChange& p) { return p.key == c.key; });
        if (!c.merged) {
            EXPECT_EQ(it, changes.end()) << c.key << " changes";
            continue;
        }
        ASSERT_NE(it, changes.end()) << c.key << " does not change";
        EXPECT_EQ(it->merged, *c.merged) << c.key;
    }
    ASSERT_TRUE(shell::ApplyChanges(store, changes));
    for (const auto& c : cases) {
        const std::string key = c.key;
        const int now =
            key == "coins" ? common::CProtectedPrefs::GetInt(store, key) : store.getInt(key, -99);
        if (c.merged)
            EXPECT_EQ(now, *c.merged) << key;
        else if (c.stored)
            EXPECT_EQ(now, *c.stored) << key << " was changed";
        else
            EXPECT_FALSE(store.hasKey(key)) << key << " was written";
    }
    // Taking in the same code again changes nothing.
    EXPECT_TRUE(shell::MergeChanges(shell::ReadProgress(store), incoming).empty());
    // What the player is shown: a line per group, sums before and after.
    const auto lines = shell::DescribeChanges(changes);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Block level stars: 1 -> 3"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Coins: 10 -> 90"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Block levels with fewer moves: 2"),
              lines.end());
}

}  // namespace
