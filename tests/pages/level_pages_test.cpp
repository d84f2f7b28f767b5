// The level pages: the page of the current level, tile states and lit stars, miniatures, fast
// swipes and slow drags, short packs, jumps of several pages, and starting a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/core/engine.h"
#include "menus/level_screen.h"
#include "menus/pack_list_item.h"
#include "menus/pack_screen.h"
#include "menus/screen_manager.h"
#include "shell/multiple_window.h"
#include "tests/pages/pages_scene.h"
#include "tests/support/harness.h"

namespace {

// Each test enters the level pages as a player does: open() stores progress, loads the scene,
// shows the pack list and taps the first card. A few page objects are reused for all pages of a
// pack, so the helpers look a page up by the slot it now stands in, never by its index in pages.
// Slots and tiles count from 0, levels from 1, nine to a page.
struct LevelPagesTest : ::testing::Test {
    pagestest::Parts parts;
    test::Harness h;

    // Pack 0 has `levels` levels and is bought; it is opened from its card.
    void open(int levels, int currentLevel = 1) {
        // The key is the pack's name followed by its id, "Pack0" and 0. It is stored before the
        // load so that the tap opens the pack instead of trying to buy it.
        h.prefs->setInt("PackListItemPack00", 1);
        // Level 1 leaves the key absent, so those tests also cover a pack that was never played.
        if (currentLevel != 1) h.prefs->setInt("Mode_0", currentLevel);
        auto packs = pagestest::makePacks(2, levels, 10);
        h.load("Game", [this, packs](eng::Scene& s) { pagestest::build(s, packs, parts); });
        h.step();
        screens().Show("packs");
        h.advance(0.5f);
        h.click(parts.packs->expandableListHandler->ItemAt(0)->gameObject());
        h.advance(0.5f);
        ASSERT_EQ(screens().CurrentScreenId(), "levels");
    }
    menus::ScreenManager& screens() { return *menus::ScreenManager::Instance(*h.engine); }
    menus::LevelScreen& screen() { return *parts.levels; }
    menus::ScrollSnapRect& scroller() { return *screen().scrollSnapRects[0]; }
    std::string pageText() { return screen().pageText->text(); }
    // The page object in a slot of pack 0; fails when there is none.
    menus::LevelPage& page(int slot) {
        // The order of pages says nothing about position: on a fresh pack the second object stands
        // in slot 2 and the third in slot 1.
        for (auto& p : screen().levelPageContainers[0].pages)
            if (screen().SlotOf(*p) == slot) return *p;
        ADD_FAILURE() << "no page object in slot " << slot;
        // A reference has to be returned even after the failure is recorded, so the test goes on
        // with the first page object.
        return *screen().levelPageContainers[0].pages[0];
    }
    // Unlike page(), this reports an empty slot without failing the test, and a page object that
    // is switched off does not count as filling it.
    bool slotFilled(int slot) {
        for (auto& p : screen().levelPageContainers[0].pages)
            if (screen().SlotOf(*p) == slot && p->gameObject().activeSelf()) return true;
        return false;
    }
    // For example, tile(1, 0) is level 10 and tile(3, 2) is level 30.
    menus::LevelListItem& tile(int slot, int k) {
        return *page(slot).levelListItems[static_cast<size_t>(k)];
    }
    // Level numbers shown on a page, hidden tiles left out.
    std::vector<int> shown(int slot) {
        std::vector<int> out;
        for (auto& t : page(slot).levelListItems)
            if (t->gameObject().activeSelf()) out.push_back(std::stoi(t->levelText->text()));
        return out;
    }
    std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }
    eng::Vec2 viewCentre() { return h.screenOf(h.object("LevelScroll_0")); }
    // Horizontal drag over the pages, in screen pixels (negative: to the left).
    void swipe(float pixels, float seconds) {
        // The drag is centred on the view so that both ends stay over the pages: -200 runs from
        // 100 pixels right of the centre to 100 pixels left of it.
        const eng::Vec2 c = viewCentre();
        h.drag(c - eng::Vec2{pixels / 2, 0}, c + eng::Vec2{pixels / 2, 0}, seconds);
        // Leaves time for the content to glide to its page before a test looks at it.
        h.advance(0.6f);
    }
};

// Thirty levels at nine to a page make four pages, the last with three levels.
TEST_F(LevelPagesTest, AFreshPackOpensOnItsFirstPageWithLevelOneCurrent) {
    open(30);
    EXPECT_EQ(pageText(), "1/4");
    EXPECT_EQ(screen().title->text(), "Pack0");
    EXPECT_EQ(scroller().GetCurrentPage(), 0);
    EXPECT_EQ(shown(0), range(1, 9));
    EXPECT_TRUE(tile(0, 0).current);
    EXPECT_TRUE(tile(0, 0).highLightObj->activeSelf());
    EXPECT_FALSE(tile(0, 0).lockedObj->activeSelf());
    for (int k = 1; k < 9; ++k) {
        EXPECT_TRUE(tile(0, k).locked) << k;
        EXPECT_TRUE(tile(0, k).lockedObj->activeSelf()) << k;
        EXPECT_TRUE(tile(0, k).fadeObj->activeSelf()) << k;
        EXPECT_FALSE(tile(0, k).starObj->activeSelf()) << k;
        EXPECT_FALSE(tile(0, k).highLightObj->activeSelf()) << k;
    }
    // The first page binds slots 0, 2 and 1.
    EXPECT_EQ(screen().SlotOf(*screen().levelPageContainers[0].pages[0]), 0);
    EXPECT_EQ(screen().SlotOf(*screen().levelPageContainers[0].pages[1]), 2);
    EXPECT_EQ(screen().SlotOf(*screen().levelPageContainers[0].pages[2]), 1);
    // The shown page sits in the middle of the view.
    EXPECT_NEAR(h.screenOf(page(0).gameObject()).x, viewCentre().x, 1.5f);
}

// Level 10 is the first one past the nine of page one, so the pack opens on the second page and
// all of page one is completed.
TEST_F(LevelPagesTest, TheCurrentLevelsPageOpensWithCompletedLevelsAndTheirStars) {
    // The ratings cover 0 to 3 and one value above the range.
    const int stars[9] = {2, 0, 3, 1, 3, 3, 2, 1, 5};
    for (int i = 0; i < 9; ++i) h.prefs->setInt("Star_0_" + std::to_string(i + 1), stars[i]);
    open(30, 10);
    EXPECT_EQ(pageText(), "2/4");
    EXPECT_EQ(shown(1), range(10, 18));
    EXPECT_TRUE(tile(1, 0).current);
    EXPECT_TRUE(tile(1, 1).locked);
    EXPECT_EQ(shown(0), range(1, 9));
    for (int k = 0; k < 9; ++k) {
        menus::LevelListItem& t = tile(0, k);
        EXPECT_TRUE(t.completed) << k;
        EXPECT_TRUE(t.completeObj->activeSelf()) << k;
        // The row of stars shows for a completed level even when its rating is 0; only the lit
        // ones differ.
        EXPECT_TRUE(t.starObj->activeSelf()) << k;
        EXPECT_FALSE(t.fadeObj->activeSelf()) << k;
        int lit = 0;
        for (auto& s : t.starsLight) lit += s->activeSelf() ? 1 : 0;
        // A stored 5 is no rating the game writes: it reads as none.
        EXPECT_EQ(lit, stars[k] <= 3 ? stars[k] : 0) << "level " << k + 1;
        // With the count checked above, this proves that the lit stars are the first ones without
        // a gap: a rating of 2 lights entries 0 and 1.
        for (int i = 0; i < lit; ++i)
            EXPECT_TRUE(t.starsLight[static_cast<size_t>(i)]->activeSelf());
    }
}

// Level 30 has 29 levels before it, which is three full pages and two tiles, so it lands in slot 3
// on tile 2.
TEST_F(LevelPagesTest, TheLastPageShowsTheLastLevelsAndHidesTheRestOfItsTiles) {
    open(30, 30);
    EXPECT_EQ(pageText(), "4/4");
    EXPECT_EQ(shown(3), range(28, 30));
    EXPECT_TRUE(tile(3, 2).current);
    // On the last page the objects cover the two pages before it.
    EXPECT_EQ(shown(2), range(19, 27));
    EXPECT_EQ(shown(1), range(10, 18));
}

TEST_F(LevelPagesTest, AMiniatureDrawsEveryBlockButTheClosingRecordWithItsOwnPicture) {
    open(12);
    menus::LevelListItem& t = tile(0, 0);
    // Binding hides the pictures; they come back 0.02 s later, not in the binding frame.
    screen().ResetAllPage();
    // The old pictures leave the list at once on binding, so nothing of the former level is listed
    // during the delay.
    EXPECT_TRUE(t.blockObjsInLevel.empty());
    h.step();
    EXPECT_TRUE(t.blockObjsInLevel.empty());
    h.advance(0.05f);
    ASSERT_EQ(t.blockObjsInLevel.size(), 4u);
    // The key block is the first record and is also kept in blockSpecial; both must point to the
    // same picture.
    ASSERT_TRUE(t.blockSpecial);
    EXPECT_EQ(t.blockObjsInLevel[0].get(), t.blockSpecial.get());
    EXPECT_EQ(t.blockObjsInLevel[0]->GetImage()->art(), "block_key");
    EXPECT_EQ(t.blockObjsInLevel[1]->GetImage()->art(), "block_v2");
    EXPECT_EQ(t.blockObjsInLevel[2]->GetImage()->art(), "block_h3");
    EXPECT_EQ(t.blockObjsInLevel[3]->GetImage()->art(), "block_v3");
    // Anchored at their cells; the block recorded in column 7 is drawn in column 5.
    const eng::Vec2 corners[] = {{0, 3}, {2, 2}, {3, 0}, {5, 3}};
    for (size_t i = 0; i < 4; ++i) {
        const eng::Vec2 a = t.blockObjsInLevel[i]->GetRect()->anchorMin();
        // Anchors are fractions of a board six cells wide and high, so multiplying by 6 gives the
        // cell: column 2 is stored as 2/6. Sixths are not exact in floating point, hence the
        // tolerance.
        EXPECT_NEAR(a.x * 6, corners[i].x, 1e-4) << i;
        EXPECT_NEAR(a.y * 6, corners[i].y, 1e-4) << i;
    }
    // The column is corrected in the level data the tile holds, not only in the picture's place.
    EXPECT_EQ(t.dataObject->levelData.blockInfors[3].x, 5);
    // The key block's picture covers its two cells: its right edge is two cells further.
    const eng::Vec2 keyMax = t.blockObjsInLevel[0]->GetRect()->anchorMax();
    // The key block starts in column 0 and is two cells wide, so its right anchor is 2/6.
    EXPECT_NEAR(keyMax.x * 6, 2, 1e-4);
}

// Binding again must neither draw a level twice nor make new pictures while earlier ones can be
// used.
TEST_F(LevelPagesTest, RebindingKeepsOnePicturePerBlockAndReusesThem) {
    open(30);
    h.advance(0.05f);
    menus::LevelListItem& t = tile(0, 3);
    // Pictures are kept in one list per shape. Their total after the first draw is what it must
    // still be after two more binds.
    const size_t made = t.blockObjsWidth2.size() + t.blockObjsWidth3.size() +
                        t.blockObjsHeight2.size() + t.blockObjsHeight3.size();
    // Two binds inside the drawing delay, then the draw.
    screen().ResetAllPage();
    // The frame between the binds puts them at different moments of the delay, so a draw left over
    // from the first could still come. Two draws would give eight pictures instead of four.
    h.step();
    screen().ResetAllPage();
    h.advance(0.05f);
    EXPECT_EQ(t.blockObjsInLevel.size(), 4u);
    size_t live = 0;
    // Counts what is switched on in the container itself, which would also reveal a picture that
    // blockObjsInLevel has lost track of.
    for (auto& c : t.blockContainer->children()) live += c->activeSelf() ? 1 : 0;
    EXPECT_EQ(live, 4u);
    EXPECT_EQ(t.blockObjsWidth2.size() + t.blockObjsWidth3.size() + t.blockObjsHeight2.size() +
                  t.blockObjsHeight3.size(),
              made);
}

// One row of the drag table below; name becomes the test's name, so it may hold only letters and
// digits.
struct Swipe {
    const char* name;
    int startLevel;  // picks the starting page
    float pixels;    // negative: to the left, toward the next page
    float seconds;
    int expectedPage;
};

// Takes the helpers of LevelPagesTest and adds the table row as the parameter.
class LevelSwipeTest : public LevelPagesTest, public ::testing::WithParamInterface<Swipe> {};

// Pages lie 510 pixels apart, so half way is 255. A slow drag of 200 falls short and returns,
// while one of 330 goes on to the next page. A fast swipe of 200 flips although it is below half
// way, but 40 pixels is too little even when fast. At either end there is no page to flip to, so
// the position stays.
TEST_P(LevelSwipeTest, SwipingThePages) {
    const Swipe& s = GetParam();
    open(30, s.startLevel);
    // Kept only for the failure message, since the swipe changes the current page.
    const int start = scroller().GetCurrentPage();
    swipe(s.pixels, s.seconds);
    EXPECT_EQ(scroller().GetCurrentPage(), s.expectedPage) << "from page " << start;
    EXPECT_EQ(pageText(), std::to_string(s.expectedPage + 1) + "/4");
    // The content rests on the page, the scroll view takes drags again, and the page and its
    // neighbours hold the right levels.
    EXPECT_FALSE(scroller()._lerp);
    EXPECT_TRUE(screen().levelsScrollRect[0]->enabled());
    EXPECT_NEAR(h.screenOf(page(s.expectedPage).gameObject()).x, viewCentre().x, 1.5f);
    // Neighbours outside the four pages are skipped. The first level of a slot is slot * 9 + 1, so
    // slot 2 must begin with 19.
    for (int slot = s.expectedPage - 1; slot <= s.expectedPage + 1; ++slot) {
        if (slot < 0 || slot >= 4) continue;
        EXPECT_EQ(shown(slot).front(), slot * 9 + 1) << slot;
    }
}

// A page is 1020 units apart, 510 pixels on the test screen.
INSTANTIATE_TEST_SUITE_P(
    Drags, LevelSwipeTest,
    ::testing::Values(Swipe{"FastSwipeLeftFlipsToTheNextPage", 1, -200, 0.15f, 1},
                      Swipe{"FastSwipeRightFlipsBack", 10, 200, 0.15f, 0},
                      Swipe{"SlowShortDragSnapsBack", 1, -200, 1.2f, 0},
                      Swipe{"SlowLongDragSnapsToTheNearestPage", 1, -330, 1.2f, 1},
                      Swipe{"FastSwipeOnTheLastPageStaysThere", 30, -200, 0.15f, 3},
                      Swipe{"FastSwipeOnTheFirstPageStaysThere", 1, 200, 0.15f, 0},
                      Swipe{"TinyFastFlickDoesNotFlip", 10, -40, 0.1f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// From page one to page two the objects already stand in slots 0, 1 and 2, and nothing needs to
// move. On reaching slot 2 the object left behind in slot 0 is needed in slot 3, so slot 0 becomes
// empty.
TEST_F(LevelPagesTest, SwipingAcrossAMiddlePageMovesOnePageObjectAhead) {
    open(45);  // five pages
    swipe(-200, 0.15f);
    swipe(-200, 0.15f);
    EXPECT_EQ(pageText(), "3/5");
    EXPECT_EQ(shown(1), range(10, 18));
    EXPECT_EQ(shown(2), range(19, 27));
    EXPECT_EQ(shown(3), range(28, 36));
    EXPECT_FALSE(slotFilled(0));
    swipe(-200, 0.15f);
    EXPECT_EQ(pageText(), "4/5");
    EXPECT_EQ(shown(4), range(37, 45));
}

// The jump from slot 0 to slot 4 leaves no overlap between the old slots 0 to 2 and the new slots
// 3 to 5, so moving one object ahead is not enough and all three must be bound again.
TEST_F(LevelPagesTest, AJumpOfSeveralPagesBindsTheNewPageAndItsNeighbours) {
    open(63);  // seven pages
    // Pages count from 0 here but from 1 in the text, so 4 reads as "5/7".
    scroller().LerpToPage(4);
    h.advance(0.6f);
    EXPECT_EQ(pageText(), "5/7");
    EXPECT_EQ(shown(3), range(28, 36));
    EXPECT_EQ(shown(4), range(37, 45));
    EXPECT_EQ(shown(5), range(46, 54));
    // The way back ends at the edge, where the three objects cover slots 0 to 2 because no page
    // lies before the first.
    scroller().LerpToPage(0);
    h.advance(0.6f);
    EXPECT_EQ(pageText(), "1/7");
    EXPECT_EQ(shown(0), range(1, 9));
    EXPECT_EQ(shown(1), range(10, 18));
    EXPECT_EQ(shown(2), range(19, 27));
    EXPECT_NEAR(h.screenOf(page(0).gameObject()).x, viewCentre().x, 1.5f);
}

// The pack has fewer pages than there are page objects; the spare ones must be switched off, or
// they would show tiles for levels that do not exist.
TEST_F(LevelPagesTest, APackOfOnePageBindsOnePageObjectAndIgnoresSwipes) {
    open(5);
    EXPECT_EQ(pageText(), "1/1");
    EXPECT_EQ(shown(0), range(1, 5));
    int active = 0;
    for (auto& p : screen().levelPageContainers[0].pages)
        active += p->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    // Both directions are tried, since the only page is the first and the last at once.
    swipe(-200, 0.15f);
    swipe(200, 0.15f);
    EXPECT_EQ(pageText(), "1/1");
    EXPECT_EQ(shown(0), range(1, 5));
}

// Twelve levels fill one page and three tiles of a second. With two pages, each end has a
// neighbour on one side only, and both pages must stay bound wherever the view rests.
TEST_F(LevelPagesTest, APackOfTwoPagesSwipesBetweenThem) {
    open(12);
    EXPECT_EQ(pageText(), "1/2");
    EXPECT_EQ(shown(0), range(1, 9));
    EXPECT_EQ(shown(1), range(10, 12));
    swipe(-200, 0.15f);
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_EQ(shown(1), range(10, 12));
    EXPECT_EQ(shown(0), range(1, 9));
    swipe(-200, 0.15f);
    EXPECT_EQ(pageText(), "2/2");
    // Binding everything again while on the last page must not drop the first page or bind a slot
    // that the pack does not have.
    screen().ResetAllPage();
    EXPECT_EQ(shown(0), range(1, 9));
    EXPECT_EQ(shown(1), range(10, 12));
}

TEST_F(LevelPagesTest, TheArrowsTurnThePages) {
    open(30);
    h.click(h.object("NextPage"));
    h.advance(0.6f);
    EXPECT_EQ(pageText(), "2/4");
    h.click(h.object("PreviousPage"));
    h.advance(0.6f);
    EXPECT_EQ(pageText(), "1/4");
}

// With level 2 current, level 1 is completed and open, and level 3, on tile 2, is locked.
TEST_F(LevelPagesTest, ALockedTileIgnoresTapsAndAnOpenOneStartsItsLevel) {
    open(30, 2);
    h.click(tile(0, 2).gameObject());
    h.advance(0.3f);
    EXPECT_EQ(screens().CurrentScreenId(), "levels");
    h.click(tile(0, 0).gameObject());  // completed
    h.advance(0.3f);
    EXPECT_EQ(screens().CurrentScreenId(), "game");
    block::GameManager& gm = *block::GameManager::instance;
    // Compares addresses: the current level must be the entry in AllLevels itself, not a copy.
    EXPECT_EQ(gm.CurrentLevel, &gm.AllLevels[0][0]);
    EXPECT_EQ(h.object("LevelText").get<eng::Text>()->text(), "1");
    // The game lays out four pieces, as many as the miniature draws; the closing record becomes no
    // piece in either.
    EXPECT_EQ(block::PlayingManager::instance->blockObjsInGame.size(), 4u);
}

// Level 9 is the last tile of page one, so solving it moves the current level across a page
// border, to tile 0 of slot 1.
TEST_F(LevelPagesTest, ComingBackAfterSolvingOpensTheNewCurrentLevelsPage) {
    open(30, 9);
    h.click(tile(0, 8).gameObject());
    h.advance(0.3f);
    ASSERT_EQ(screens().CurrentScreenId(), "game");
    // What a win stores: the next level becomes current, the solved one keeps its stars.
    block::GameManager& gm = *block::GameManager::instance;
    gm.CurrentGameMode()->currentLevel = 10;
    gm.CurrentGameMode()->SaveLevel(*h.prefs);
    h.prefs->setInt("Star_0_9", 3);
    // Going back must work out the page and the tile states again; keeping the page that was left
    // would still read "1/4".
    screens().Back("levels");
    h.advance(0.5f);
    EXPECT_EQ(pageText(), "2/4");
    EXPECT_TRUE(tile(1, 0).current);
    EXPECT_TRUE(tile(0, 8).completed);
    int lit = 0;
    for (auto& s : tile(0, 8).starsLight) lit += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, 3);
}

TEST_F(LevelPagesTest, EachPackHasItsOwnPagesAndOnlyItsScrollViewShows) {
    open(30);
    screens().Show("packs");
    h.advance(0.5f);
    // The key is written after the list was already shown, so the list is refreshed before the tap
    // on the second card.
    h.prefs->setInt("PackListItemPack11", 1);
    parts.packs->expandableListHandler->Refresh();
    h.click(parts.packs->expandableListHandler->ItemAt(1)->gameObject());
    h.advance(0.5f);
    EXPECT_EQ(screen().currentPositionMode, 1);
    EXPECT_EQ(screen().title->text(), "Pack1");
    EXPECT_FALSE(screen().levelsScrollRect[0]->gameObject().activeSelf());
    EXPECT_TRUE(screen().levelsScrollRect[1]->gameObject().activeSelf());
    // Four pages are served by three page objects, and this pack has its own set.
    EXPECT_EQ(screen().levelPageContainers[1].pages.size(), 3u);
    const auto& tiles = screen().levelPageContainers[1].pages[0]->levelListItems;
    EXPECT_EQ(tiles[0]->levelText->text(), "31");  // numbered across packs
    EXPECT_EQ(pageText(), "1/4");
}

// A turn changes the size of the view and with it where each page rests, so the content has to be
// placed again for the page that was current.
TEST_F(LevelPagesTest, TurningTheScreenKeepsTheCurrentPageCentred) {
    open(30, 10);
    ASSERT_GE(shell::MultipleWindow::instance->windowCount(), 1u);
    h.backend.resize(960, 540);
    h.advance(1.2f);
    EXPECT_EQ(pageText(), "2/4");
    EXPECT_NEAR(h.screenOf(page(1).gameObject()).x, viewCentre().x, 1.5f);
    // Paging must also work in the new layout, and turning back must keep the page reached there,
    // not the one from before the turn.
    swipe(-150, 0.15f);
    EXPECT_EQ(pageText(), "3/4");
    EXPECT_NEAR(h.screenOf(page(2).gameObject()).x, viewCentre().x, 1.5f);
    h.backend.resize(540, 960);
    h.advance(1.2f);
    EXPECT_EQ(pageText(), "3/4");
    EXPECT_NEAR(h.screenOf(page(2).gameObject()).x, viewCentre().x, 1.5f);
}

}  // namespace

namespace {

// Strict comparisons make rectangles that only share an edge count as apart: spans 0 to 2 and 2 to
// 4 do not overlap.
bool overlap(eng::Rect a, eng::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// With level 2 current, tile 4 holds level 5 and is locked, so its lock and its miniature show
// together.
TEST_F(LevelPagesTest, ALockedMiniatureKeepsItsKeyBlockInViewBesideTheLock) {
    open(30, 2);
    h.advance(0.2f);  // the miniatures are drawn
    menus::LevelListItem& locked = tile(0, 4);
    ASSERT_TRUE(locked.locked);
    // Both objects must really be on screen, parents included; otherwise the rectangles compared
    // below would prove nothing about what the player sees.
    ASSERT_TRUE(locked.lockedObj->activeInHierarchy());
    ASSERT_TRUE(locked.blockSpecial && locked.blockSpecial->gameObject().activeInHierarchy());
    // Rectangles in canvas space can be compared although the lock and the pieces have different
    // parents.
    const eng::Rect key = locked.blockSpecial->GetRect()->canvasRect();
    EXPECT_FALSE(overlap(locked.lockedObj->rect()->canvasRect(), key));
    // The other pieces must keep clear of the lock too, not just the key block.
    for (auto& piece : locked.blockObjsInLevel)
        EXPECT_FALSE(overlap(locked.lockedObj->rect()->canvasRect(),
                             piece->GetRect()->canvasRect()));
}

}  // namespace
