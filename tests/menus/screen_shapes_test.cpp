// The Game scene on phone and tablet shapes, portrait and landscape: the board stays whole on
// screen and clear of the controls (above and below it in portrait, in a column beside it in
// landscape, where it fills most of the height), nothing that takes taps lies under the banner,
// the level pages show one page at rest and the game's background fills the window.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/toast.h"
#include "common/ui/sideways_places.h"
#include "engine/ads/ad_service.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "menus/level_list_item.h"
#include "menus/level_screen.h"
#include "menus/pack_screen.h"
#include "menus/screen_manager.h"
#include "scenes/block/game_scene.h"
#include "tests/menus/game_scene_packs.h"
#include "tests/menus/play_through_menus.h"
#include "tests/support/harness.h"

namespace {

struct Shape {
    const char* name;
    int w, h;
};

// An interface element's box in screen pixels (y down).
eng::Rect box(const eng::GameObject& g, int screenHeight) {
    const eng::Rect c = g.rect()->canvasRect();
    const float s = const_cast<eng::GameObject&>(g).getInParent<eng::Canvas>()->scaleFactor();
    return {c.x * s, static_cast<float>(screenHeight) - (c.y + c.h) * s, c.w * s, c.h * s};
}

TEST(ScreenShapes, BoardStaysWholeAndClearOfTheControls) {
    for (const Shape s : {Shape{"phone 9:16", 540, 960}, Shape{"phone 9:19.5", 540, 1170},
                          Shape{"tablet 3:4", 768, 1024}, Shape{"phone landscape", 960, 540},
                          Shape{"tablet landscape", 1024, 768}}) {
        SCOPED_TRACE(s.name);
        test::Harness h(s.w, s.h);
        h.load("Game", [](eng::Scene& sc) { scenes::buildGame(sc, menustest::examplePacks()); });
        h.step(2);
        menustest::playThroughMenus(h);
        h.advance(2);
        // The board with its frame: cells span x -3..3 and y -3.4..2.6 in the world. Held
        // sideways the room around the frame is trimmed to keep the cells large.
        const float room = common::IsSideways(s.w, s.h) ? 0.02f : 0.3f;
        const eng::Vec2 topLeft = h.screenOfWorld({-3 - room, 2.6f + room, 0});
        const eng::Vec2 bottomRight = h.screenOfWorld({3.6f, -3.4f - room, 0});
        EXPECT_GE(topLeft.x, 0);
        EXPECT_LE(bottomRight.x, static_cast<float>(s.w));
        EXPECT_GE(topLeft.y, 0);
        EXPECT_LE(bottomRight.y, static_cast<float>(s.h));
        const eng::Vec2 stats = h.screenOf(h.object("MovesCard"));
        const eng::Vec2 row = h.screenOf(h.object("HintButton"));
        if (s.w > s.h) {
            // Landscape: the labels and the booster row in a column left of the board.
            const eng::Rect card = box(h.object("MovesCard"), s.h);
            const eng::Rect hint = box(h.object("HintButton"), s.h);
            EXPECT_LT(card.x + card.w, topLeft.x);
            EXPECT_LT(hint.x + hint.w, topLeft.x);
        } else {
            // Portrait: clear of the labels above and the booster row below.
            EXPECT_LT(stats.y, topLeft.y);
            EXPECT_GT(row.y, bottomRight.y);
        }
    }
}

}  // namespace

namespace {

const Shape kShapes[] = {{"phone 9:16", 540, 960},      {"phone 9:19.5", 540, 1170},
                         {"tablet 3:4", 768, 1024},     {"tablet 4:3", 1024, 768},
                         {"laptop 16:10", 1280, 800},   {"wide 2000x1200", 2000, 1200},
                         {"phone landscape", 844, 390}, {"phone landscape 16:9", 960, 540}};

float overlapArea(eng::Rect a, eng::Rect b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The Game scene at a shape with the banner loaded, walked through its screens.
struct ShapeRun {
    explicit ShapeRun(const Shape& s) : shape(s), h(s.w, s.h) {
        auto& ads = eng::ads::AdService::of(*h.engine);
        ads.loadDelay(0.2f);
        ads.fill(eng::ads::AdService::Fill::Always);
        h.load("Game", [](eng::Scene& sc) { scenes::buildGame(sc); });
        h.advance(1);
    }
    menus::ScreenManager& screens() { return *menus::ScreenManager::Instance(*h.engine); }
    // Every button that takes taps, where it takes them (clipped, as the event system has
    // them), clear of the banner strip.
    void expectButtonsClearOfTheBanner(const char* where) {
        eng::GameObject* banner = h.engine->keptScene().find("AdBanner");
        ASSERT_TRUE(banner && banner->activeInHierarchy()) << "no banner on screen";
        eng::Rect strip = box(*banner->find("Strip"), shape.h);
        strip.y = static_cast<float>(shape.h) - strip.y - strip.h;  // y up, as the targets
        int buttons = 0;
        for (const auto& t : h.engine->events().targets()) {
            const eng::GameObject* g = t.object.get();
            const eng::Button* b =
                g ? const_cast<eng::GameObject*>(g)->get<eng::Button>() : nullptr;
            if (!b || !b->interactable() || !t.interactable) continue;
            ++buttons;
            EXPECT_EQ(overlapArea(t.screen, strip), 0)
                << where << ": " << g->name() << " takes taps under the banner";
        }
        EXPECT_GT(buttons, 0) << where;
    }
    Shape shape;
    test::Harness h;
};

TEST(ScreenShapes, NothingThatTakesTapsSitsUnderTheBanner) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ShapeRun run(s);
        run.expectButtonsClearOfTheBanner("main");
        run.h.click(run.h.object("PlayButton"));
        run.h.advance(0.6f);
        run.expectButtonsClearOfTheBanner("packs");
        auto* list = run.h.scene().findObjectOfType<menus::PackScreen>(true);
        run.h.click(list->expandableListHandler->ItemAt(0)->gameObject());
        run.h.advance(0.6f);
        run.expectButtonsClearOfTheBanner("levels");
        for (auto* tile : run.h.scene().findObjectsOfType<menus::LevelListItem>())
            if (tile->current) run.h.click(tile->gameObject());
        run.h.advance(2);
        run.expectButtonsClearOfTheBanner("game");
    }
}

// A message shown on any screen of the block game stands above the banner, where it is seen.
TEST(ScreenShapes, AToastShowsAboveTheBanner) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ShapeRun run(s);
        eng::GameObject* banner = run.h.engine->keptScene().find("AdBanner");
        ASSERT_TRUE(banner && banner->activeInHierarchy());
        common::Toast& t = *common::Toast::instance;
        t.ShowMessage("Not enough stars");
        run.h.advance(0.5f);
        const eng::Rect strip = box(*banner->find("Strip"), s.h);
        const eng::Rect toast = box(t.backgroundTransform->gameObject(), s.h);
        EXPECT_GT(toast.h, 0);
        EXPECT_EQ(overlapArea(toast, strip), 0) << "the toast is under the banner";
    }
}

TEST(ScreenShapes, LevelPagesShowOnePageAtRestAndTheGameBackgroundFillsTheWindow) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        {
            ShapeRun run(s);
            test::Harness& h = run.h;
            h.click(h.object("PlayButton"));
            h.advance(0.6f);
            h.click(h.scene()
                        .findObjectOfType<menus::PackScreen>(true)
                        ->expandableListHandler->ItemAt(0)
                        ->gameObject());
            h.advance(0.6f);
            auto& levels = *h.scene().findObjectOfType<menus::LevelScreen>(true);
            for (int turn = 0; turn < 2; ++turn) {  // the first page, then one with two neighbours
                const eng::Rect view = box(h.object("LevelScroll_0"), s.h);
                int inView = 0;
                for (auto& page : levels.levelPageContainers[0].pages) {
                    if (!page->gameObject().activeInHierarchy()) continue;
                    const eng::Rect r = box(page->gameObject(), s.h);
                    const float seen = overlapArea(r, view);
                    if (seen <= 0) continue;
                    ++inView;
                    EXPECT_NEAR(seen, r.w * std::min(r.h, view.h), 1) << "a page is cut off";
                }
                EXPECT_EQ(inView, 1) << "page " << levels.pageText->text();
                h.click(h.object("NextPage"));
                h.advance(1);
            }
        }
        ShapeRun game(s);
        ASSERT_TRUE(menustest::playThroughMenus(game.h));
        game.h.advance(2);
        ASSERT_EQ(game.screens().CurrentScreenId(), "game");
        bool covered = false;
        for (const auto& cmd : game.h.engine->drawList().commands)
            if (cmd.art == "bg_block")
                covered = covered || (cmd.rect.x <= 0.5f && cmd.rect.y <= 0.5f &&
                                      cmd.rect.x + cmd.rect.w >= float(s.w) - 0.5f &&
                                      cmd.rect.y + cmd.rect.h >= float(s.h) - 0.5f);
        EXPECT_TRUE(covered) << "the background leaves bare sides";
    }
}

// The panel art's cream face ends this share of its height above the bottom; below lies its
// frame (assets/art/panel.svg: the face ends at 466 of 500).
constexpr float kPanelFrameShare = 34.f / 500.f;

TEST(ScreenShapes, ExitArrowOnScreenAndSettingsDoneClearOfThePanelFrame) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ShapeRun run(s);
        test::Harness& h = run.h;
        ASSERT_TRUE(menustest::playThroughMenus(h));
        h.advance(2);
        int arrows = 0;
        for (const auto& cmd : h.engine->drawList().commands) {
            if (cmd.art != "exit_arrow") continue;
            ++arrows;
            EXPECT_GE(cmd.rect.x, 0) << "the exit arrow leaves the screen on the left";
            EXPECT_LE(cmd.rect.x + cmd.rect.w, static_cast<float>(s.w))
                << "the exit arrow is " << cmd.rect.x + cmd.rect.w - static_cast<float>(s.w)
                << " px off the screen";
        }
        EXPECT_EQ(arrows, 1);

        h.click(h.object("GameSettingsButton"));
        h.advance(1);
        eng::GameObject& popup = h.object("PopupSettings");
        const eng::Rect panel = box(*popup.find("Container"), s.h);
        const eng::Rect done = box(*popup.find("CloseButton"), s.h);
        const float face = panel.y + panel.h * (1 - kPanelFrameShare);  // y down
        EXPECT_LE(done.y + done.h, face)
            << "Done reaches " << done.y + done.h - face << " px into the panel's bottom frame";
        EXPECT_GE(done.y, panel.y);
    }
}

TEST(ScreenShapes, LandscapeBoardFillsMostOfTheHeightBesideTheControlsAboveTheBanner) {
    for (const Shape s :
         {Shape{"tablet 4:3", 1024, 768}, Shape{"laptop 16:10", 1280, 800},
          Shape{"phone landscape", 960, 540}, Shape{"wide 2000x1200", 2000, 1200}}) {
        SCOPED_TRACE(s.name);
        ShapeRun run(s);
        test::Harness& h = run.h;
        ASSERT_TRUE(menustest::playThroughMenus(h));
        h.advance(2);
        const eng::DrawCommand* board = nullptr;
        for (const auto& cmd : h.engine->drawList().commands)
            if (cmd.art == "board") board = &cmd;
        ASSERT_TRUE(board);
        const float share = board->rect.h / static_cast<float>(s.h);
        EXPECT_GE(share, 0.7f) << "the board is " << board->rect.h << " px high";
        eng::GameObject* banner = h.engine->keptScene().find("AdBanner");
        ASSERT_TRUE(banner && banner->activeInHierarchy());
        const eng::Rect strip = box(*banner->find("Strip"), s.h);
        EXPECT_LE(board->rect.y + board->rect.h, strip.y) << "the board runs under the banner";
        // Right of every control of the game screen.
        for (const char* name : {"PauseButton", "GameSettingsButton", "MovesCard", "BestCard",
                                 "ReplayButton", "HintButton", "UndoButton"}) {
            const eng::Rect r = box(h.object(name), s.h);
            EXPECT_LE(r.x + r.w, board->rect.x) << name << " reaches over the board";
        }
    }
}

// In landscape the pack list takes two columns and the level page the height the arrows' bar
// gave up, the arrows beside it; in portrait one column and the arrows below the page.
TEST(ScreenShapes, PackListAndLevelPagesUseTheWidthInLandscape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const bool wide = s.w > s.h;
        ShapeRun run(s);
        test::Harness& h = run.h;
        h.click(h.object("PlayButton"));
        h.advance(0.6f);
        auto& list = *h.scene().findObjectOfType<menus::PackScreen>(true)->expandableListHandler;
        ASSERT_NE(list.ItemAt(1), nullptr);
        const eng::Rect first = box(list.ItemAt(0)->gameObject(), s.h);
        const eng::Rect second = box(list.ItemAt(1)->gameObject(), s.h);
        if (wide) {
            EXPECT_NEAR(first.y, second.y, 1) << "the second card is not beside the first";
            EXPECT_GE(second.x, first.x + first.w) << "the cards overlap";
            // Every pack in view at once, side by side within the window.
            for (int i = 0; i < list.Count(); ++i) {
                ASSERT_NE(list.ItemAt(i), nullptr) << "pack " << i << " is out of view";
                const eng::Rect r = box(list.ItemAt(i)->gameObject(), s.h);
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.x + r.w, static_cast<float>(s.w));
            }
        } else {
            EXPECT_GE(second.y, first.y + first.h) << "the second card is not below the first";
        }

        h.click(list.ItemAt(0)->gameObject());
        h.advance(0.6f);
        const eng::Rect page = box(h.object("LevelScroll_0"), s.h);
        const eng::Rect prev = box(h.object("PreviousPage"), s.h);
        const eng::Rect next = box(h.object("NextPage"), s.h);
        if (wide) {
            EXPECT_LE(prev.x + prev.w, page.x) << "the previous arrow is not left of the page";
            EXPECT_GE(next.x, page.x + page.w) << "the next arrow is not right of the page";
            EXPECT_GE(prev.x, 0);
            EXPECT_LE(next.x + next.w, static_cast<float>(s.w));
        } else {
            EXPECT_GE(prev.y, page.y + page.h) << "the arrows are not below the page";
        }
        // Tiles at least 48 dp (a dp is a 360th of the shorter side on a phone).
        const float dp =
            std::min(s.w, s.h) <= 540 ? static_cast<float>(std::min(s.w, s.h)) / 360.f : 1.f;
        for (auto* tile : h.scene().findObjectsOfType<menus::LevelListItem>()) {
            if (!tile->gameObject().activeInHierarchy()) continue;
            const eng::Rect r = box(tile->gameObject(), s.h);
            EXPECT_GE(std::min(r.w, r.h) / dp, 48.f) << "a level tile is too small";
        }
        EXPECT_GE(std::min(prev.w, prev.h) / dp, 48.f) << "the page arrows are too small";
    }
}

}  // namespace

namespace {

// Turning a phone while the pack list shows: held sideways the cards take their shorter layout
// and every pack is in view with its captions readable; turned back, the portrait cards return.
TEST(ScreenShapes, PackCardsFollowThePhoneAsItTurns) {
    ShapeRun run({"phone 9:16", 540, 960});
    test::Harness& h = run.h;
    h.click(h.object("PlayButton"));
    h.advance(0.6f);
    auto& list = *h.scene().findObjectOfType<menus::PackScreen>(true)->expandableListHandler;
    const eng::Vec2 portrait = list.ListItemSize();
    ASSERT_NE(list.ItemAt(0), nullptr);
    const eng::Vec2 banner = list.ItemAt(0)->gameObject().find("Banner")->rect()->sizeDelta();
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        h.backend.resize(844, 390);
        h.step(3);
        EXPECT_LT(list.ListItemSize().y, portrait.y);
        const float dp = 390.f / 360.f;
        for (int i = 0; i < list.Count(); ++i) {
            ASSERT_NE(list.ItemAt(i), nullptr) << "pack " << i << " is out of view";
            eng::GameObject& card = list.ItemAt(i)->gameObject();
            const eng::Rect r = box(card, 390);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, 844.f);
            // The card's caption, drawn at its size times the card's scale on the screen.
            const float px = card.find("ProgressCaption")->get<eng::Text>()->fontSize() * r.h /
                             list.ListItemSize().y;
            EXPECT_GE(px / dp, 12.f) << "pack " << i << "'s caption is too small";
        }
        h.backend.resize(540, 960);
        h.step(3);
        EXPECT_EQ(list.ListItemSize(), portrait);
        ASSERT_NE(list.ItemAt(0), nullptr);
        EXPECT_EQ(list.ItemAt(0)->gameObject().find("Banner")->rect()->sizeDelta(), banner);
    }
}

}  // namespace
