// The developer switches: all off unless the settings turn them on, applied in their order.
#include "shell/development_only.h"

#include <gtest/gtest.h>

#include "shell/currency_controller.h"
#include "tests/support/harness.h"

namespace {

TEST(DevelopmentOnlyTest, SwitchesComeFromTheSettingsAndApplyInOrder) {
    struct Case {
        const char* settings;
        int balance;
        int unlocks;
        bool keyKept;
    };
    const Case cases[] = {
        {R"({})", 10, 0, true},
        {R"({"dev_coins": 480})", 10, 0, true},
        {R"({"dev_set_balance": true, "dev_coins": 480})", 480, 0, true},
        {R"({"dev_unlock_all_levels": true})", 10, 1, true},
        // The wipe comes last and takes what the others wrote with it.
        {R"({"dev_set_balance": true, "dev_coins": 480, "dev_unlock_all_levels": true,
             "dev_clear_all_prefs": true})",
         10, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        test::Harness h;
        h.settings = eng::Settings::parse(c.settings, h.log, "case");
        h.prefs->setInt("kept", 1);
        int unlocks = 0;
        h.load("S", [&](eng::Scene& s) {
            s.create("Dev").add<shell::DevelopmentOnly>().unlockAll = [&] { ++unlocks; };
        });
        h.step();
        EXPECT_EQ(shell::CurrencyController::GetBalance(*h.engine), c.balance);
        EXPECT_EQ(unlocks, c.unlocks);
        EXPECT_EQ(h.prefs->hasKey("kept"), c.keyKept);
    }
}

}  // namespace
