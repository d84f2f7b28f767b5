// The coin balance: defaults, spending, notifications, bad stored values and its label.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "common/protected_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/currency_controller.h"
#include "tests/support/harness.h"

namespace {

// Checks how the coin balance is read, spent, credited and announced, on a headless engine with
// its own preferences. The fixture notes both balance signals in one list of events, so a test can
// compare their order as well as their number. Bad values are written under the balance's stored
// key, and the tests then look at both the balance read and the log.
struct CurrencyTest : ::testing::Test {
    std::vector<std::string> events;
    test::Harness h;
    // Declaration order matters: h must exist before e refers to its engine, and events comes
    // before h so that it outlives the subscribers that write to it.
    eng::Engine& e = *h.engine;

    void SetUp() override {
        shell::CurrencyController::onBalanceChanged(e).subscribe(
            [this] { events.push_back("changed"); });
        shell::CurrencyController::onBallanceIncreased(e).subscribe(
            [this](int v) { events.push_back("increased " + std::to_string(v)); });
    }
    // The mode is static and would carry over into the next test. Resetting it here also works
    // when an assertion ends a test early.
    void TearDown() override { common::CProtectedPrefs::useRijndael(false); }
};

TEST_F(CurrencyTest, NewInstallReadsTenWithoutWriting) {
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), 10);
    // The 10 is a default given on reading; asking for the balance must not store it.
    EXPECT_FALSE(common::CProtectedPrefs::HasKey(*h.prefs, "coins"));
}

TEST_F(CurrencyTest, DebitNeverGoesBelowZero) {
    EXPECT_TRUE(shell::CurrencyController::DebitBalance(e, 10));
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), 0);
    EXPECT_FALSE(shell::CurrencyController::DebitBalance(e, 1));
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), 0);
    EXPECT_FALSE(shell::CurrencyController::DebitBalance(e, -5));  // not a back door for credits
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), 0);
    // One entry for three attempts: the debit of 10 is announced, the two refused ones are silent.
    EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
}

TEST_F(CurrencyTest, CreditNotifiesChangeThenIncreaseAndSetNotifiesNothing) {
    shell::CurrencyController::CreditBalance(e, 5);
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), 15);
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "increased 5"}));
    // Emptied so that the check below sees only what SetBalance causes.
    events.clear();
    shell::CurrencyController::SetBalance(e, 7);
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), 7);
    EXPECT_TRUE(events.empty());
}

TEST_F(CurrencyTest, HugeCreditSaturatesInsteadOfWrapping) {
    shell::CurrencyController::SetBalance(e, INT_MAX - 1);
    // Only 1 of the 5 fits below INT_MAX; a plain addition would overflow a signed int, which is
    // undefined.
    shell::CurrencyController::CreditBalance(e, 5);
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), INT_MAX);
}

TEST_F(CurrencyTest, BadStoredBalancesReadAsZeroWithALogLine) {
    // Values written straight to the preferences need the hashed key to land where the balance is
    // read; the CProtectedPrefs setters take the plain name.
    const std::string key = common::CProtectedPrefs::hashedKey("coins");
    struct Case {
        const char* what;
        std::function<void()> store;
        const char* line;
    };
    const Case cases[] = {
        {"negative", [&] { common::CProtectedPrefs::SetInt(*h.prefs, "coins", -3); },
         "is negative"},
        {"text", [&] { h.prefs->setString(key, "lots"); }, "not a number"},
        {"float", [&] { h.prefs->setFloat(key, 2.5f); }, "not a number"},
        {"another type", [&] { common::CProtectedPrefs::SetString(*h.prefs, "coins", "12"); },
         "not a number"},
    };
    for (const Case& c : cases) {
        // Cleared before each case, so the line found belongs to it. Each store also replaces the
        // 4 coins left by the case before.
        h.log.clear();
        c.store();
        EXPECT_EQ(shell::CurrencyController::GetBalance(e), 0) << c.what;
        EXPECT_TRUE(h.logged(c.line)) << c.what;
        // Spending from a bad balance is refused; earning starts again from 0.
        EXPECT_FALSE(shell::CurrencyController::DebitBalance(e, 1)) << c.what;
        shell::CurrencyController::CreditBalance(e, 4);
        EXPECT_EQ(shell::CurrencyController::GetBalance(e), 4) << c.what;
    }
}

// A number written plain under the balance's key, as anyone who knows the key hash could: in the
// enciphered mode the game runs in, it buys nothing.
TEST_F(CurrencyTest, AForgedPlainBalanceReadsZeroWithOneLineFromEachLayer) {
    common::CProtectedPrefs::useRijndael(true);
    h.prefs->setInt(common::CProtectedPrefs::hashedKey("coins"), 999999);
    // Cleared after the write, so the two lines counted below come from the read alone.
    h.log.clear();
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), 0);
    // An ASSERT, because the next lines index both entries.
    ASSERT_EQ(h.log.lines().size(), 2u);
    EXPECT_NE(h.log.lines()[0].text.find("[CProtectedPrefs]"), std::string::npos);
    EXPECT_NE(h.log.lines()[1].text.find("not a number"), std::string::npos);
    // 480 would be covered by the 999999 written, so the refusal shows that it does not count.
    EXPECT_FALSE(shell::CurrencyController::DebitBalance(e, 480));
}

TEST_F(CurrencyTest, TheLabelFollowsTheBalanceUntilDestroyed) {
    eng::Text* text = nullptr;
    eng::GameObject* label = nullptr;
    h.load("S", [&](eng::Scene& s) {
        label = &s.create("coins");
        label->add<eng::RectTransform>();
        text = &label->add<eng::Text>("", 40);
        label->add<shell::CurrencyBallance>();
    });
    h.step();
    EXPECT_EQ(text->text(), "10");
    // No step follows before the text is read: the label has to change with the signal itself, not
    // on the next frame.
    shell::CurrencyController::CreditBalance(e, 5);
    EXPECT_EQ(text->text(), "15");
    EXPECT_TRUE(shell::CurrencyController::DebitBalance(e, 3));
    EXPECT_EQ(text->text(), "12");
    // The step lets the destruction take effect before the next credit. From here on text must not
    // be used.
    label->destroy();
    h.step();
    shell::CurrencyController::CreditBalance(e, 1);  // must not reach the destroyed label
    // The balance still moves without a label: 12 + 1 = 13.
    EXPECT_EQ(shell::CurrencyController::GetBalance(e), 13);
}

}  // namespace
