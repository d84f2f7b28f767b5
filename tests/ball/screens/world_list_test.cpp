// The world list: progress and locks, the staggered slide-in, opening a world, and unlocking one
// for coins (enough, too few, a double tap, a kill right after or between its writes, a save that
// fails).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "ball/prefs.h"
#include "ball/unlock_package_dialog.h"
#include "ball/world_item.h"
#include "common/protected_prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/ball/screens/ball_game_fixture.h"

namespace ballgametest {
namespace {

struct WorldListTest : BallGame {
    WorldListTest() { ball::Prefs::currentMode(*h.prefs, "Star"); }
    eng::GameObject& card(int world) { return h.object("World_" + std::to_string(world)); }
    ball::WorldItem& item(int world) { return *card(world).get<ball::WorldItem>(); }
    bool locked(int world) { return card(world).find("Locked")->activeSelf(); }
    std::string progress(int world) {
        return card(world).find("Progress")->get<eng::Text>()->text();
    }
    // Enters the list and waits for the cards to come to rest.
    void open() {
        enter("WorldList");
        h.advance(0.7f);
    }
    ball::UnlockPackageDialog* unlockDialog() {
        return dynamic_cast<ball::UnlockPackageDialog*>(dialog());
    }
    std::string message() { return unlockDialog()->message->text(); }
};

TEST_F(WorldListTest, FreshInstallOpensOnlyTheFirstWorld) {
    open();
    EXPECT_FALSE(locked(0));
    EXPECT_EQ(progress(0), "0/120");
    for (int w = 1; w < 5; ++w) {
        SCOPED_TRACE(w);
        EXPECT_TRUE(locked(w));
        EXPECT_FALSE(item(w).isUnlocked);
        EXPECT_EQ(item(w).world, w);
    }
}

TEST_F(WorldListTest, ProgressIsTheFrontierOverTheLevelCount) {
    setFrontier(0, 120);
    unlockWorld(1);
    setFrontier(1, 17);
    open();
    EXPECT_EQ(progress(0), "120/120");
    EXPECT_EQ(progress(1), "17/120");
    EXPECT_TRUE(locked(2));
}

TEST_F(WorldListTest, CardsSlideInOneAfterTheOther) {
    enter("WorldList");
    const float width = h.object("Canvas").rect()->size().x;
    ASSERT_GT(width, 0);
    for (int w = 0; w < 5; ++w) EXPECT_GE(card(w).localPosition().x, width * 0.99f) << w;
    // Card i starts at 0.1 + 0.05 i s and glides for 0.25 s.
    h.advance(0.13f);
    EXPECT_LT(card(0).localPosition().x, width * 0.99f);
    EXPECT_GE(card(2).localPosition().x, width * 0.99f);
    h.advance(0.3f);
    EXPECT_NEAR(card(0).localPosition().x, 0, 1);
    EXPECT_GT(card(4).localPosition().x, 1);
    h.advance(0.2f);
    for (int w = 0; w < 5; ++w) EXPECT_NEAR(card(w).localPosition().x, 0, 0.5f) << w;
}

TEST_F(WorldListTest, AnOpenWorldLeadsToItsLevelList) {
    unlockWorld(2);
    open();
    h.click(card(2));
    EXPECT_EQ(ball::Prefs::currentWorld(*h.prefs), 2);
    settle();
    EXPECT_EQ(sceneName(), "LevelList");
    EXPECT_EQ(text("Title"), "Pack 3");
}

TEST_F(WorldListTest, UnlockingWithEnoughCoinsPaysOnceAndRefreshesTheList) {
    setCoins(1000);
    open();
    h.click(card(3));
    h.advance(0.4f);
    ASSERT_NE(unlockDialog(), nullptr);
    EXPECT_EQ(unlockDialog()->worldIndex, 3);
    EXPECT_EQ(unlockDialog()->title->text(), "Pack 4 is locked");
    eng::GameObject& buy = h.object("UnlockButton");
    h.click(buy);
    h.click(buy);  // a double tap
    EXPECT_EQ(coins(), 520);
    EXPECT_TRUE(ball::Prefs::IsWorldUnlocked(*h.prefs, "Star", 3));
    EXPECT_FALSE(locked(3)) << "refreshed at once";
    EXPECT_EQ(progress(3), "0/120");
    EXPECT_TRUE(h.logged("Unlock :3"));
    h.advance(0.4f);
    EXPECT_FALSE(dialogs().IsDialogShowing());
    EXPECT_EQ(sceneName(), "WorldList");
}

TEST_F(WorldListTest, TooFewCoinsSayWhyAndChangeNothing) {
    struct Case {
        int coins;
        bool unlocks;
    };
    for (const Case c : {Case{479, false}, Case{480, true}}) {
        SCOPED_TRACE(c.coins);
        setCoins(c.coins);
        open();
        h.click(card(1));
        h.advance(0.4f);
        ASSERT_NE(unlockDialog(), nullptr);
        const std::string offer = message();
        h.click(h.object("UnlockButton"));
        h.advance(0.4f);
        EXPECT_EQ(ball::Prefs::IsWorldUnlocked(*h.prefs, "Star", 1), c.unlocks);
        EXPECT_EQ(coins(), c.unlocks ? 0 : c.coins);
        EXPECT_EQ(dialogs().IsDialogShowing(), !c.unlocks);
        if (!c.unlocks) {
            EXPECT_NE(message(), offer);
            EXPECT_NE(message().find("480"), std::string::npos) << message();
            EXPECT_NE(message().find("479"), std::string::npos) << message();
            EXPECT_FALSE(h.logged("Unlock :"));
        }
    }
}

// A world bought and the program killed before any later flush: the world is in storage with
// the payment.
TEST_F(WorldListTest, ABoughtWorldSurvivesAKillRightAfter) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("pp_unlock_kill_" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(file);
    useStoreFile(file);
    ball::Prefs::currentMode(*h.prefs, "Star");
    setCoins(500);
    open();
    h.click(card(1));
    h.advance(0.4f);
    h.click(h.object("UnlockButton"));
    // Killed here: the store goes without a last flush.
    h.engine.reset();
    h.prefs.reset();
    eng::Log log;
    auto store = eng::PreferenceStore::open(file, log);
    EXPECT_TRUE(ball::Prefs::IsWorldUnlocked(*store, "Star", 1));
    store.reset();
    std::filesystem::remove(file);
}

// What storage holds of a purchase of world 1: the balance and whether the world is open.
struct Stored {
    int coins;
    bool unlocked;
    friend bool operator==(const Stored&, const Stored&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Stored& s) {
        return os << s.coins << " coins, world " << (s.unlocked ? "open" : "locked");
    }
};

Stored storedAt(const std::filesystem::path& file) {
    eng::Log log;
    auto store = eng::PreferenceStore::open(file, log);
    return {common::CProtectedPrefs::GetInt(*store, "coins", -1),
            ball::Prefs::IsWorldUnlocked(*store, "Star", 1)};
}

struct StoredPurchase : WorldListTest {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("pp_unlock_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
    StoredPurchase() {
        std::filesystem::remove(file);
        useStoreFile(file);
        ball::Prefs::currentMode(*h.prefs, "Star");
        setCoins(500);
    }
    ~StoredPurchase() override {
        h.engine.reset();
        h.prefs.reset();
        std::filesystem::remove(file);
    }
    void openOffer() {
        open();
        h.click(card(1));
        h.advance(0.4f);
        ASSERT_NE(unlockDialog(), nullptr);
    }
};

// A kill can come between any two writes of the purchase: at every change of the store, storage
// holds the coins and the world as before, or the payment with the world, never the payment
// alone.
TEST_F(StoredPurchase, AKillBetweenItsWritesNeverKeepsThePaymentWithoutTheWorld) {
    openOffer();
    std::vector<Stored> seen;
    const int listener = h.prefs->changed.subscribe([&](std::string_view) {
        seen.push_back(storedAt(file));
    });
    h.click(h.object("UnlockButton"));
    h.prefs->changed.unsubscribe(listener);
    seen.push_back(storedAt(file));
    const Stored before{500, false}, after{20, true};
    for (const Stored& s : seen) EXPECT_TRUE(s == before || s == after) << s;
    EXPECT_EQ(seen.back(), after);
}

// A second connection holds the write lock, so the purchase's save fails: both changes wait
// together and reach storage together with the next save that can.
TEST_F(StoredPurchase, AFailedSaveKeepsThePaymentAndTheWorldPendingTogether) {
    openOffer();
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    h.click(h.object("UnlockButton"));
    EXPECT_EQ(coins(), 20);
    EXPECT_TRUE(ball::Prefs::IsWorldUnlocked(*h.prefs, "Star", 1));
    EXPECT_TRUE(h.prefs->saveFailing());
    EXPECT_EQ(storedAt(file), (Stored{500, false}));
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    EXPECT_TRUE(h.prefs->flush());
    EXPECT_EQ(storedAt(file), (Stored{20, true}));
}

}  // namespace
}  // namespace ballgametest
