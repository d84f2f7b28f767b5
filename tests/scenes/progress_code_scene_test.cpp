// The progress code in the selection screen's settings, played through: copy puts the store's
// code on the clipboard (a refusing clipboard says so); a typed or altered code is refused with
// its reason and changes nothing; a good one shows what it would change and is merged only once
// the player agrees, never lowering a value.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/protected_prefs.h"
#include "common/toast.h"
#include "engine/ui/canvas.h"
#include "scenes/scene_list.h"
#include "shell/progress_code/progress_code.h"
#include "shell/progress_code/progress_code_dialogs.h"
#include "tests/support/harness.h"

namespace {

struct ProgressCodeScene : ::testing::Test {
    test::Harness h;
    ProgressCodeScene() {
        scenes::registerScenes(*h.engine);
        common::CProtectedPrefs::useRijndael(true);  // as the programs run it
        h.prefs->setInt("npa", 0);
        h.prefs->setInt("Star_0_1", 2);
        h.prefs->setInt("unlocked_level_Star_0", 4);
        common::CProtectedPrefs::SetInt(*h.prefs, "coins", 30);
        h.engine->loadSceneNow("Selectgame");
        h.advance(0.5f);
        h.click(h.object("SettingsButton"));
        h.advance(0.5f);
    }
    std::string text(const std::string& object) {
        return h.object(object).get<eng::Text>()->text();
    }
    // Whether the toast shows this message within a few seconds (earlier ones go first).
    bool toastShows(const std::string& message) {
        for (int frame = 0; frame < 600; ++frame) {
            if (common::Toast* t = common::Toast::instance.get())
                for (eng::Text* text : t->gameObject().getAllInChildren<eng::Text>())
                    if (text->gameObject().activeInHierarchy() && text->text() == message)
                        return true;
            h.step();
        }
        return false;
    }
    void enter(const std::string& code) {
        h.click(h.object("EnterCodeButton"));
        h.advance(0.5f);
        h.click(h.object("CodeField"));
        h.backend.type(code);
        h.step();
        h.click(h.object("CheckButton"));
        h.advance(0.5f);
    }
    // What another device would give: more stars on one level, fewer on another, more coins.
    std::string otherDevice() {
        shell::ProgressRecord r;
        r.values = {{"Star_0_1", 3}, {"Star_0_2", 1}, {"unlocked_level_Star_0", 2}, {"coins", 80}};
        return shell::EncodeProgress(r);
    }
};

TEST_F(ProgressCodeScene, CopyPutsTheStoresCodeOnTheClipboardOrSaysItWasRefused) {
    h.click(h.object("CopyCodeButton"));
    h.step();
    const shell::DecodedCode copied = shell::DecodeProgress(h.backend.clipboard());
    ASSERT_EQ(copied.problem, shell::CodeProblem::None);
    EXPECT_EQ(copied.record, shell::ReadProgress(*h.prefs));
    EXPECT_EQ(copied.record.values.at("coins"), 30);
    EXPECT_TRUE(h.logged("[ProgressCode] Copied a code of "));
    EXPECT_TRUE(toastShows(shell::ProgressCodeCopy::kCopied));

    h.advance(5);  // the first toast gone
    h.backend.clipboardRefuses(true);
    h.click(h.object("CopyCodeButton"));
    h.step();
    EXPECT_TRUE(h.logged("[ProgressCode] The clipboard did not take the code"));
    EXPECT_TRUE(toastShows(shell::ProgressCodeCopy::kRefused));
}

TEST_F(ProgressCodeScene, TypedOrAlteredCodesAreRefusedWithTheirReasonAndNothingChanges) {
    const std::string good = otherDevice();
    std::string altered = good;
    altered[good.size() / 2] = altered[good.size() / 2] == 'A' ? 'B' : 'A';
    const auto before = h.prefs->toJson();
    for (const auto& [code, problem] :
         {std::pair{std::string("my progress"), shell::CodeProblem::NotACode},
          {altered, shell::CodeProblem::Altered},
          {good.substr(0, good.size() - 8), shell::CodeProblem::Altered}}) {
        SCOPED_TRACE(code);
        enter(code);
        EXPECT_EQ(text("Problem"), shell::ProblemText(problem));
        EXPECT_FALSE(h.engine->keptScene().find("MergeProgressDialog") ||
                     h.scene().find("MergeProgressDialog"));
        h.click(h.object("CancelButton"));
        h.advance(0.5f);
    }
    EXPECT_EQ(h.prefs->toJson(), before);
}

TEST_F(ProgressCodeScene, AGoodCodeShowsWhatItChangesAndMergesTheBetterValuesOnceAgreed) {
    const auto before = h.prefs->toJson();
    // Pasted, as the Paste button takes the clipboard.
    h.backend.clipboardText(otherDevice());
    h.click(h.object("EnterCodeButton"));
    h.advance(0.5f);
    h.click(h.object("PasteButton"));
    h.step(2);
    h.click(h.object("CheckButton"));
    h.advance(0.5f);
    EXPECT_EQ(text("Change0"), "Block level stars: 2 -> 4");
    EXPECT_EQ(text("Change1"), "Coins: 30 -> 80");
    EXPECT_FALSE(h.scene().find("Change2"));
    // Cancelled: nothing changes.
    h.click(h.object("CancelButton"));
    h.advance(0.5f);
    EXPECT_EQ(h.prefs->toJson(), before);

    enter(otherDevice());
    h.click(h.object("MergeButton"));
    h.advance(0.5f);
    EXPECT_EQ(h.prefs->getInt("Star_0_1"), 3);
    EXPECT_EQ(h.prefs->getInt("Star_0_2"), 1);
    EXPECT_EQ(h.prefs->getInt("unlocked_level_Star_0"), 4) << "a merge lowered a value";
    EXPECT_EQ(common::CProtectedPrefs::GetInt(*h.prefs, "coins"), 80);
    EXPECT_TRUE(toastShows(shell::MergeProgressDialog::kMerged));
    EXPECT_TRUE(h.logged("[ProgressCode] Merged 3 values"));

    // The same code again holds nothing ahead.
    enter(otherDevice());
    EXPECT_EQ(text("Problem"), shell::EnterProgressCodeDialog::kNothingBetter);
}

// The browser is asked to keep the store once, when the first level result is stored.
TEST_F(ProgressCodeScene, TheStorageIsAskedToBeKeptOnceAtTheFirstLevelResult) {
    h.prefs->setInt("npa", 1);
    common::CProtectedPrefs::SetInt(*h.prefs, "coins", 40);
    h.prefs->setInt("Mode_0", 2);
    h.step();
    EXPECT_EQ(h.backend.storageAsks(), 0);
    h.prefs->setInt("num_star_Star_0_0", 2);
    h.prefs->setInt("Star_0_3", 1);
    h.step();
    EXPECT_EQ(h.backend.storageAsks(), 1);
}

}  // namespace
