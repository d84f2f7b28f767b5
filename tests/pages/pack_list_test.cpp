// The pack list: cards over the catalogue, buying packs with stars, the rewards panel, and the
// virtualised list keeping one card per visible row while it scrolls.
#include <gtest/gtest.h>

#include "block/game_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "menus/level_screen.h"
#include "menus/pack_list_item.h"
#include "menus/pack_screen.h"
#include "menus/screen_manager.h"
#include "tests/pages/pages_scene.h"
#include "tests/support/harness.h"

namespace {

// The stored star balance that purchases are paid from.
constexpr const char* kBalance = "TotalStar_MoveBlock";

// start() builds the scene from a catalogue of packs and openPacks() shows the list. Balances and
// unlock keys live in the harness's store, so tests write them before start() and read them back
// after tapping. A card exists only for a row in view, so card() may be asked only for such rows.
struct PackListTest : ::testing::Test {
    pagestest::Parts parts;
    test::Harness h;

    // The catalogue is captured by value, because the builder must still have it when a test loads
    // the scene a second time, after start() has returned. By default there are three packs of
    // twelve levels at 20 stars each.
    void start(std::vector<block::GameModeInfor> packs = pagestest::makePacks(3, 12, 20)) {
        h.load("Game", [this, packs](eng::Scene& s) { pagestest::build(s, packs, parts); });
        h.step();
    }
    menus::ScreenManager& screens() { return *menus::ScreenManager::Instance(*h.engine); }
    common::ExpandableListHandler<block::GameModeInfor>& list() {
        return *parts.packs->expandableListHandler;
    }
    menus::PackListItem& card(int i) {
        auto* item = list().ItemAt(i);
        EXPECT_NE(item, nullptr) << "no card on row " << i;
        // The list handler knows only its general item type; every card in this scene is a
        // PackListItem, which makes the cast valid.
        return static_cast<menus::PackListItem&>(*item);
    }
    void openPacks() {
        screens().Show("packs");
        h.advance(0.5f);
    }
    int balance() { return h.prefs->getInt(kBalance, 0); }
};

TEST_F(PackListTest, AFreshInstallShowsEveryPackLockedWithItsPriceAndFirstLevel) {
    start();
    openPacks();
    EXPECT_EQ(h.object("StarCount").get<eng::Text>()->text(), "0");
    for (int i = 0; i < 3; ++i) {
        menus::PackListItem& c = card(i);
        EXPECT_FALSE(c.unlock);
        EXPECT_TRUE(c.locked->activeSelf());
        EXPECT_FALSE(c.showLevel->activeSelf());
        // The first number is the current level, not the count of solved ones, so an unplayed pack
        // reads 1.
        EXPECT_EQ(c.levelText->text(), "1/12");
        EXPECT_EQ(c.starRequestText->text(), "20");
        EXPECT_EQ(c.gameModeText->text(), "Pack" + std::to_string(i));
    }
}

TEST_F(PackListTest, ProgressShowsTheStoredCurrentLevel) {
    h.prefs->setInt("Mode_1", 7);
    start();
    openPacks();
    EXPECT_EQ(card(1).levelText->text(), "7/12");
}

// One purchase: the balance and price before the tap, whether the pack opens, and the balance
// left.
struct Purchase {
    const char* name;
    int balance, price;
    bool opens;
    int balanceAfter;
};

class PackPurchaseTest : public PackListTest, public ::testing::WithParamInterface<Purchase> {};

// A pack opens when the balance reaches its price: 20 against 20 leaves 0, while 19 against 20
// changes nothing and shows the reward panel. The second pack is tapped so that a key written for
// the wrong pack would show.
TEST_P(PackPurchaseTest, TappingALockedPack) {
    const Purchase& p = GetParam();
    h.prefs->setInt(kBalance, p.balance);
    start(pagestest::makePacks(2, 12, p.price));
    openPacks();
    h.click(card(1).gameObject());
    h.advance(0.5f);
    EXPECT_EQ(balance(), p.balanceAfter);
    EXPECT_EQ(h.prefs->getInt("PackListItemPack11", 0), p.opens ? 1 : 0);
    EXPECT_EQ(h.prefs->getInt("PackListItemPack00", 0), 0);
    EXPECT_EQ(parts.rewardPanel->activeSelf(), !p.opens);
    EXPECT_EQ(screens().CurrentScreenId(), p.opens ? "levels" : "packs");
    // The chosen pack is checked only after an opening, since a refused tap selects none.
    if (p.opens) {
        EXPECT_EQ(block::GameManager::GAME_MODE(), "Pack1");
        EXPECT_EQ(block::GameManager::instance->levelGameMode, 1);
    }
}

// A price of 0 with a balance of 0 is the lowest case of the same rule and opens without the
// reward panel.
INSTANTIATE_TEST_SUITE_P(Balances, PackPurchaseTest,
                         ::testing::Values(Purchase{"ExactlyEnough", 20, 20, true, 0},
                                           Purchase{"MoreThanEnough", 25, 20, true, 5},
                                           Purchase{"OneTooFew", 19, 20, false, 19},
                                           Purchase{"FreePack", 0, 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first tap takes 20 of the 50 stars. The 30 left would pay for the pack again, so a second
// charge would show as 10.
TEST_F(PackListTest, ADoubleTapPaysOnce) {
    h.prefs->setInt(kBalance, 50);
    start();
    openPacks();
    menus::PackListItem& c = card(0);
    h.click(c.gameObject());
    h.click(c.gameObject());  // the card still shows its badge while the screen leaves
    // Calls the handler directly, so the rule is tested even if the leaving screen no longer
    // passes on clicks.
    c.OnEventClicked();
    EXPECT_EQ(balance(), 30);
    EXPECT_EQ(h.prefs->getInt("PackListItemPack00", 0), 1);
}

// The purchase leaves 25 of 45 stars, which is still enough for the price, so a repeated charge on
// the second tap could not go unnoticed.
TEST_F(PackListTest, AnOpenedPackCostsNothingAndShowsUnlockedWhenTheListIsShownAgain) {
    h.prefs->setInt(kBalance, 45);
    start();
    openPacks();
    h.click(card(2).gameObject());
    h.advance(0.5f);
    ASSERT_EQ(screens().CurrentScreenId(), "levels");
    screens().Show("packs");
    h.advance(0.5f);
    EXPECT_TRUE(card(2).unlock);
    EXPECT_FALSE(card(2).locked->activeSelf());
    EXPECT_TRUE(card(2).showLevel->activeSelf());
    // The star label must be brought up to date when the list is shown again.
    EXPECT_EQ(h.object("StarCount").get<eng::Text>()->text(), "25");
    h.click(card(2).gameObject());
    h.advance(0.5f);
    EXPECT_EQ(balance(), 25);
    EXPECT_EQ(screens().CurrentScreenId(), "levels");
}

TEST_F(PackListTest, AnUnlockSurvivesARestart) {
    h.prefs->setInt(kBalance, 20);
    start();
    openPacks();
    h.click(card(0).gameObject());
    h.advance(0.5f);
    // With nothing left, the tap after the reload can open the pack only through the stored
    // unlock; a new purchase would bring up the reward panel.
    ASSERT_EQ(balance(), 0);
    // Reload the scene over the same store.
    h.engine->loadSceneNow("Game");
    h.step();
    openPacks();
    EXPECT_TRUE(card(0).unlock);
    EXPECT_FALSE(card(0).locked->activeSelf());
    EXPECT_FALSE(card(1).unlock);
    h.click(card(0).gameObject());
    h.advance(0.5f);
    EXPECT_EQ(screens().CurrentScreenId(), "levels");
    EXPECT_FALSE(parts.rewardPanel->activeSelf());
}

// The key joins name and id, so "Pack0" with id 0 and "Pack0" with id 1 give different keys. With
// the name alone, unlocking one would open both.
TEST_F(PackListTest, PacksOfOneNameAndDifferentIdsHaveTheirOwnKeys) {
    auto packs = pagestest::makePacks(2, 3, 0);
    packs[1].nameGameMode = packs[0].nameGameMode;
    EXPECT_EQ(menus::PackListItem::UnlockKey(packs[0]), "PackListItemPack00");
    EXPECT_EQ(menus::PackListItem::UnlockKey(packs[1]), "PackListItemPack01");
    h.prefs->setInt("PackListItemPack00", 1);
    start(packs);
    openPacks();
    EXPECT_TRUE(card(0).unlock);
    EXPECT_FALSE(card(1).unlock);
}

TEST_F(PackListTest, TheBackControlsReturnThroughTheScreensOpened) {
    h.prefs->setInt("PackListItemPack00", 1);
    start();
    openPacks();
    h.click(card(0).gameObject());
    h.advance(0.5f);
    ASSERT_EQ(screens().CurrentScreenId(), "levels");
    // Both screens have a control of this name, so it is searched for below the screen's own
    // object.
    h.click(*parts.levels->gameObject().find("BackButton"));
    h.advance(0.5f);
    EXPECT_EQ(screens().CurrentScreenId(), "packs");
    h.click(*parts.packs->gameObject().find("BackButton"));
    h.advance(0.5f);
    EXPECT_EQ(screens().CurrentScreenId(), "main");
    // Once back on the main screen, no visited screen may be left to return to.
    EXPECT_TRUE(screens().backStack.empty());
}

// Rows that hold a card, and whether each is visible.
struct Rows {
    // wrong counts the rows whose card or active state does not match their visibility.
    int cards = 0, visible = 0, wrong = 0;
};

// Visits every row of the list, in view or not, and takes the number of children of its
// placeholder as its number of cards.
Rows rows(const common::ExpandableListHandler<block::GameModeInfor>& list) {
    Rows r;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const eng::GameObject& row =
            list.listItemPlaceholders[static_cast<size_t>(i)]->gameObject();
        const size_t children = row.childCount();
        const bool visible = list.IsVisible(i);
        r.cards += static_cast<int>(children);
        r.visible += visible ? 1 : 0;
        // A row out of view holds no card and is switched off.
        if (children != (visible ? 1u : 0u) || row.activeSelf() != visible) ++r.wrong;
    }
    return r;
}

TEST_F(PackListTest, ScrollingToTheEndAndBackKeepsOneCardPerVisibleRow) {
    start(pagestest::makePacks(60, 3, 5));
    openPacks();
    auto& l = list();
    // The distance from one row to the next is the card's height plus the gap of 30.
    const float rowPitch = l.ListItemSize().y + 30;
    // The division drops the fraction, and 2 is added for rows cut off at the top and bottom. A
    // view of 700 with a pitch of 200 gives 3 + 2 = 5.
    const int maxRows = static_cast<int>(l.listScrollRect->viewport()->rect().h / rowPitch) + 2;
    auto check = [&](const char* where) {
        const Rows r = rows(l);
        EXPECT_EQ(r.wrong, 0) << where;
        EXPECT_GT(r.visible, 0) << where;
        EXPECT_LE(r.cards, maxRows) << where;
    };
    check("at the top");
    EXPECT_EQ(l.topItemIndex, 0);

    const eng::Vec2 centre = h.screenOf(h.object("PackScroll"));
    // The position is 1 at the top and 0 at the end. The limit of 40 drags ends the loop if the
    // list stops moving, and the check after it then fails.
    for (int i = 0; i < 40 && l.listScrollRect->verticalNormalizedPosition() > 0.001f; ++i) {
        // Screen y grows downward, so this drag moves the finger up and brings later rows into
        // view.
        h.drag(centre + eng::Vec2{0, 300}, centre - eng::Vec2{0, 300}, 0.2f);
        h.advance(0.6f);
        check("scrolling down");
    }
    EXPECT_LT(l.listScrollRect->verticalNormalizedPosition(), 0.001f);
    EXPECT_EQ(l.bottomItemIndex, 59);
    EXPECT_EQ(card(59).gameModeText->text(), "Pack59");
    // The pool's size after the way down is the number of cards made so far; 60 rows must not need
    // more than maxRows of them.
    const size_t made = l.listItemPool.poolObjects.size();

    for (int i = 0; i < 40 && l.listScrollRect->verticalNormalizedPosition() < 0.999f; ++i) {
        h.drag(centre - eng::Vec2{0, 300}, centre + eng::Vec2{0, 300}, 0.2f);
        h.advance(0.6f);
        check("scrolling up");
    }
    EXPECT_EQ(l.topItemIndex, 0);
    EXPECT_EQ(card(0).gameModeText->text(), "Pack0");
    EXPECT_EQ(l.listItemPool.poolObjects.size(), made);  // the way back reused cards
    EXPECT_LE(made, static_cast<size_t>(maxRows));
}

// Setting the position directly skips all rows between, so no row bound before is still in view
// and the list cannot go on from its neighbours.
TEST_F(PackListTest, AJumpPastEveryBoundRowRebindsAroundTheNewPosition) {
    start(pagestest::makePacks(60, 3, 5));
    openPacks();
    auto& l = list();
    l.listScrollRect->verticalNormalizedPosition(0.5f);
    // The list follows the new position while frames run.
    h.step(2);
    const Rows r = rows(l);
    EXPECT_EQ(r.wrong, 0);
    // Half way through 60 rows the top one lies somewhat before row 30, so an index above 20 shows
    // that the list really moved.
    EXPECT_GT(l.topItemIndex, 20);
    EXPECT_NE(card(l.topItemIndex).gameModeText->text(), "Pack0");
    // A tap on a card in the middle opens that pack.
    h.prefs->setInt(kBalance, 5);
    // The top row may be partly cut off; the one after it lies further inside the view, where the
    // tap can reach its centre.
    const int32_t row = l.topItemIndex + 1;
    h.click(card(row).gameObject());
    h.advance(0.5f);
    EXPECT_EQ(block::GameManager::instance->levelGameMode, row);
}

}  // namespace
