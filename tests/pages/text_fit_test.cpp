// Every shipped pack's name and price, and the star counters beside them, drawn inside their
// boxes and clear of their neighbours at the narrowest interface width (portrait phones) and on
// the grown cards of a landscape window.
#include <gtest/gtest.h>

#include <string>

#include "block/game_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "menus/pack_list_item.h"
#include "menus/pack_screen.h"
#include "menus/screen_manager.h"
#include "scenes/block/game_scene.h"
#include "tests/support/harness.h"

namespace {

bool rectsOverlap(eng::Rect a, eng::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool inside(eng::Rect in, eng::Rect box) {
    const float e = 0.5f;  // rounding of the pixel boxes
    return in.x >= box.x - e && in.x + in.w <= box.x + box.w + e;
}
std::string show(eng::Rect r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.x + r.w) + "]";
}

struct TextFit {
    test::Harness& h;

    // An element's box in screen pixels (y down), as the draw list has it.
    eng::Rect box(const eng::GameObject& g) const {
        const eng::Rect c = g.rect()->canvasRect();
        const float s = const_cast<eng::GameObject&>(g).getInParent<eng::Canvas>()->scaleFactor();
        const float screenH = static_cast<float>(h.backend.screen().height);
        return {c.x * s, screenH - (c.y + c.h) * s, c.w * s, c.h * s};
    }
    // What a label inks this frame: the width of its run at the size it was drawn at, placed
    // by its alignment in its box.
    eng::Rect inked(const eng::Text& t) const {
        const eng::Rect b = box(t.gameObject());
        for (const auto& cmd : h.engine->drawList().commands) {
            if (cmd.kind != eng::DrawCommand::Kind::Text || cmd.text != t.text()) continue;
            if (std::abs(cmd.rect.x - b.x) > 1 || std::abs(cmd.rect.y - b.y) > 1) continue;
            const eng::Vec2 size = h.backend.text().measure(cmd.text, cmd.fontSize, cmd.bold);
            float x = b.x + (b.w - size.x) / 2;
            if (cmd.align == eng::DrawCommand::Align::Left) x = b.x;
            if (cmd.align == eng::DrawCommand::Align::Right) x = b.x + b.w - size.x;
            return {x, b.y + (b.h - size.y) / 2, size.x, size.y};
        }
        ADD_FAILURE() << "\"" << t.text() << "\" is not drawn";
        return {};
    }
    void expectFits(const eng::Text& t, std::initializer_list<const eng::GameObject*> clearOf) {
        const eng::Rect ink = inked(t), own = box(t.gameObject());
        EXPECT_TRUE(inside(ink, own))
            << "\"" << t.text() << "\" inks " << show(ink) << " outside its box " << show(own);
        for (const eng::GameObject* other : clearOf) {
            EXPECT_FALSE(rectsOverlap(own, box(*other)))
                << "the box of \"" << t.text() << "\" " << show(own) << " runs into "
                << other->name() << " " << show(box(*other));
            EXPECT_FALSE(rectsOverlap(ink, box(*other)))
                << "\"" << t.text() << "\" inks over " << other->name();
        }
    }
};

TEST(TextFit, ShippedPackNamesPricesAndStarCountersStayInTheirBoxesAtTheNarrowestWidth) {
    // The phones, and a landscape window whose pack cards are grown in two columns.
    for (const eng::Vec2 size : {eng::Vec2{540, 960}, eng::Vec2{540, 1170}, eng::Vec2{1024, 768}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        test::Harness h(static_cast<int>(size.x), static_cast<int>(size.y));
        h.prefs->setInt("TotalStar_MoveBlock", 1000);  // four digits in the counters
        h.load("Game", [](eng::Scene& s) { scenes::buildGame(s); });
        h.step();
        auto& screens = *menus::ScreenManager::Instance(*h.engine);
        screens.Show("packs");
        h.advance(0.5f);
        TextFit fit{h};
        auto& list = *h.scene().findObjectOfType<menus::PackScreen>(true)->expandableListHandler;
        const auto& packs = block::GameManager::instance->gameModeInfors;
        ASSERT_EQ(packs.size(), 5u);

        eng::GameObject& packScreen = h.object("Screen_packs");
        const eng::GameObject& star = *packScreen.find("StarBalance")->find("Star");
        fit.expectFits(*packScreen.find("StarCount")->get<eng::Text>(), {&star});

        for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
            SCOPED_TRACE(packs[static_cast<size_t>(i)].nameGameMode);
            list.ScrollTo(i);
            h.step(2);
            auto* card = static_cast<menus::PackListItem*>(list.ItemAt(i));
            ASSERT_NE(card, nullptr);
            eng::GameObject& badge = *card->locked;
            if (i > 0) {
                ASSERT_TRUE(badge.activeInHierarchy());
                fit.expectFits(*card->starRequestText, {badge.find("PriceStar")});
            }
            fit.expectFits(*card->gameModeText, {&badge, card->showLevel.get()});

            // The same name over the level pages, between the back control and the counter.
            block::GameManager::GAME_MODE(packs[static_cast<size_t>(i)].nameGameMode);
            block::GameManager::instance->SelectedGameMode(i);
            screens.Show("levels");
            h.advance(0.5f);
            eng::GameObject& levels = h.object("Screen_levels");
            fit.expectFits(*levels.find("Title")->get<eng::Text>(),
                           {levels.find("BackButton"), levels.find("StarBalance")});
            fit.expectFits(*levels.find("StarCount")->get<eng::Text>(),
                           {levels.find("StarBalance")->find("Star")});
            screens.Back("packs");
            h.advance(0.5f);
        }
    }
}

}  // namespace
