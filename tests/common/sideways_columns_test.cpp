// A panel taller than its room takes two columns on a phone held sideways: every row keeps its
// size, stays inside the panel and clear of the others, and the panel fits the room; turned back,
// the builder's places return. A panel that fits keeps them sideways too.
#include "common/ui/sideways_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

// Plain pointers into the scene that build() loads, so they are good only while that scene stays
// loaded in the harness. Rows stand in the order they were made: title, switches from the top,
// rate, done.
struct Built {
    eng::RectTransform* panel = nullptr;
    std::vector<eng::RectTransform*> rows;  // the title first
};

// A settings-like panel: a title, `rows` switches 155 apart, then two buttons side by side.
Built build(test::Harness& h, int rows) {
    Built b;
    // The title's part takes 300, a switch 155 and the buttons' part 200. Seven switches make 300
    // + 1085 + 200 = 1585, more than the sideways reference's 1080; one switch makes 655, less
    // than it.
    const float height = 300 + 155.f * static_cast<float>(rows) + 200;
    h.load("Columns", [&](eng::Scene& s) {
        auto& root = s.create("canvas");
        root.add<eng::RectTransform>();
        root.add<eng::Canvas>().sidewaysReference({1920, 1080});
        auto& room = s.create("room", &root);
        room.add<eng::RectTransform>().stretch(0, 170, 0, 0);
        auto& panel = s.create("panel", &room);
        b.panel = &panel.add<eng::RectTransform>();
        b.panel->place({0, 0}, {840, height});
        auto row = [&](const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
            auto& g = s.create(name, &panel);
            b.rows.push_back(&g.add<eng::RectTransform>());
            b.rows.back()->place(pos, size);
        };
        row("title", {0, height / 2 - 120}, {760, 110});
        // Heights are measured from the panel's middle, so height / 2 is its top edge. With seven
        // switches that is 792.5: the first is centred at 492.5, the last at -437.5, and 150 tall
        // at steps of 155 leaves 5 between neighbours.
        for (int i = 0; i < rows; ++i)
            row("switch" + std::to_string(i),
                {-20, height / 2 - 300 - 155.f * static_cast<float>(i)}, {760, 150});
        row("rate", {-190, -height / 2 + 120}, {330, 150});
        row("done", {190, -height / 2 + 120}, {330, 150});
        panel.add<common::SidewaysColumns>();
    });
    return b;
}

// Half a unit of slack on each side keeps float rounding in the layout from failing a row that
// sits right on the panel's edge.
bool inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// Two rows overlap when they share more than half a unit both across and up, so rows that merely
// touch pass.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f &&
           b.y < a.y + a.h - 0.5f;
}

TEST(SidewaysColumns, ATallPanelTakesTwoColumnsSidewaysAndItsPlacesComeBack) {
    struct Case {
        const char* name;
        int rows;
        bool columns;  // held sideways
    };
    for (const Case c : {Case{"tall", 7, true}, Case{"short", 1, false}}) {
        SCOPED_TRACE(c.name);
        test::Harness h(540, 960);
        const Built b = build(h, c.rows);
        h.step(2);
        // The places are read upright, before the first turn, and are what the later checks
        // compare against.
        std::vector<eng::Vec2> builder;
        for (const auto* r : b.rows) builder.push_back(r->anchoredPosition());
        const eng::Vec2 size = b.panel->sizeDelta();

        h.backend.resize(844, 390);
        h.step(3);
        auto* columns = b.panel->gameObject().get<common::SidewaysColumns>();
        EXPECT_EQ(columns->inColumns(), c.columns);
        const eng::Rect panel = b.panel->canvasRect();
        const eng::Rect room = b.panel->gameObject().parent()->rect()->canvasRect();
        EXPECT_LE(panel.h, room.h) << "the panel is taller than its room";
        for (size_t i = 0; i < b.rows.size(); ++i) {
            const eng::Rect r = b.rows[i]->canvasRect();
            EXPECT_TRUE(inside(r, panel)) << b.rows[i]->gameObject().name() << " leaves the panel";
            // Starting at i + 1 takes each pair once: the tall panel's ten rows make 45 pairs, the
            // short one's four make 6.
            for (size_t j = i + 1; j < b.rows.size(); ++j)
                EXPECT_FALSE(overlap(r, b.rows[j]->canvasRect()))
                    << b.rows[i]->gameObject().name() << " and " << b.rows[j]->gameObject().name();
        }
        if (!c.columns) {
            for (size_t i = 0; i < b.rows.size(); ++i)
                EXPECT_EQ(b.rows[i]->anchoredPosition(), builder[i]);
        }

        // This window is wider than it is tall too, yet it must count as turned back: columns off,
        // with the panel's size and the rows' places exactly as built.
        h.backend.resize(1280, 800);
        h.step(2);
        EXPECT_FALSE(columns->inColumns());
        EXPECT_EQ(b.panel->sizeDelta(), size);
        for (size_t i = 0; i < b.rows.size(); ++i)
            EXPECT_EQ(b.rows[i]->anchoredPosition(), builder[i]) << b.rows[i]->gameObject().name();
    }
}

}  // namespace
