// Frames that change nothing lay nothing out: the last layout and draw list are kept until a
// setter tells of a change, and the frame loop calls only behaviours with per-frame work.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using eng::Vec2;

struct Counter : eng::Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onUpdate() override { log->push_back(name); }
};

struct FrameReuseTest : ::testing::Test {
    test::Harness h;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* label = nullptr;
    eng::GameObject* row = nullptr;
    void SetUp() override {
        h.load("UI", [&](eng::Scene& s) {
            canvas = &s.create("canvas");
            canvas->add<eng::RectTransform>();
            canvas->add<eng::Canvas>();
            label = &s.create("label", canvas);
            label->add<eng::RectTransform>().place({0, 200}, {400, 80});
            label->add<eng::Text>("Moves", 40);
            row = &s.create("row", canvas);
            row->add<eng::RectTransform>().place({0, -200}, {600, 100});
            row->add<eng::HorizontalLayoutGroup>().spacing(10);
            for (const char* name : {"a", "b"}) {
                auto& cell = s.create(name, row);
                cell.add<eng::RectTransform>().place({}, {100, 100});
                cell.add<eng::Image>();
            }
        });
        h.step(2);
    }
    long passes() const { return h.engine->layoutPasses(); }
};

TEST_F(FrameReuseTest, UnchangedFramesKeepTheLastLayoutAndPicture) {
    const long before = passes();
    const eng::DrawList picture = h.engine->drawList();
    h.step(10);
    EXPECT_EQ(passes(), before);
    EXPECT_EQ(h.engine->drawList(), picture);
}

// Each change lays out again once (a second pass when the layout's own output moves something,
// never more), and the picture shows it; a setter given the value it has changes nothing.
TEST_F(FrameReuseTest, AToldChangeLaysOutAgainAndSameValuesDoNot) {
    struct Case {
        const char* what;
        std::function<void(FrameReuseTest&)> change;
        bool laysOut;
    };
    const std::vector<Case> cases = {
        {"text", [](FrameReuseTest& t) { t.label->get<eng::Text>()->text("Moves 1"); }, true},
        {"same text", [](FrameReuseTest& t) { t.label->get<eng::Text>()->text("Moves 1"); }, false},
        {"size",
         [](FrameReuseTest& t) {
             t.label->rect()->sizeDelta({300, 80});
         },
         true},
        {"same size",
         [](FrameReuseTest& t) {
             t.label->rect()->sizeDelta({300, 80});
         },
         false},
        {"hidden", [](FrameReuseTest& t) { t.label->setActive(false); }, true},
        {"shown", [](FrameReuseTest& t) { t.label->setActive(true); }, true},
        {"position",
         [](FrameReuseTest& t) {
             t.label->localPosition({10, 0, 0});
         },
         true},
        {"scale",
         [](FrameReuseTest& t) {
             t.label->localScale({2, 2, 1});
         },
         true},
        {"colour",
         [](FrameReuseTest& t) {
             t.label->get<eng::Text>()->color({1, 0, 0, 1});
         },
         true},
        {"a child's size in a row",
         [](FrameReuseTest& t) {
             t.row->child(0).rect()->sizeDelta({150, 100});
         },
         true},
        {"the row's spacing",
         [](FrameReuseTest& t) { t.row->get<eng::HorizontalLayoutGroup>()->spacing(30); }, true},
        {"a new element",
         [](FrameReuseTest& t) {
             auto& g = t.h.scene().create("new", t.canvas);
             g.add<eng::RectTransform>().place({}, {50, 50});
             g.add<eng::Image>();
         },
         true},
        {"a destroyed element", [](FrameReuseTest& t) { t.canvas->find("new")->destroy(); }, true},
        {"screen size", [](FrameReuseTest& t) { t.h.backend.resize(960, 540); }, true},
        {"nothing", [](FrameReuseTest&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::DrawList before = h.engine->drawList();
        const long passesBefore = passes();
        c.change(*this);
        h.step(3);
        const long laidOut = passes() - passesBefore;
        if (c.laysOut) {
            EXPECT_GE(laidOut, 1);
            EXPECT_LE(laidOut, 2);
        } else {
            EXPECT_EQ(laidOut, 0);
            EXPECT_EQ(h.engine->drawList(), before);
        }
    }
}

// A change lays out again only the subtree it is in, along the way down to it: the other
// elements are copied as they were (the harness checks the copy against a fresh layout).
TEST_F(FrameReuseTest, AChangeLaysOutOnlyTheWayDownToIt) {
    auto laidOutBy = [&](const std::function<void()>& change) {
        const long before = h.engine->elementsLaidOut();
        change();
        h.step();
        return h.engine->elementsLaidOut() - before;
    };
    // A cell's colour: the row and that cell; the other cell keeps its place in the row.
    EXPECT_EQ(laidOutBy([&] { row->child(1).get<eng::Image>()->color({0, 1, 0, 1}); }), 2);
    // The label alone: the row beside it is copied whole.
    EXPECT_EQ(laidOutBy([&] { label->localPosition({30, 200, 0}); }), 1);
    // The whole canvas moves with a new screen.
    EXPECT_EQ(laidOutBy([&] { h.backend.resize(600, 900); }), 4);
}

// A label that shrinks to its box keeps its measured width until its text, size or weight
// changes, and is drawn at the size the new text needs.
TEST_F(FrameReuseTest, AShrinkingLabelIsMeasuredAgainWhenItsTextChanges) {
    auto* text = label->get<eng::Text>();
    text->shrinkToFit(0.1f);
    auto drawnSize = [&] {
        h.step();
        for (const eng::DrawCommand& c : h.engine->drawList().commands)
            if (c.kind == eng::DrawCommand::Kind::Text) return c.fontSize;
        return 0.f;
    };
    const float fits = drawnSize();
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"longer text", [&] { text->text("Moves made so far in this level"); }},
        {"bold", [&] { text->bold(true); }},
        {"smaller and short enough",
         [&] {
             text->fontSize(20);
             text->text("Moves made");
         }},
    };
    float last = fits;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const float now = drawnSize();
        EXPECT_NE(now, last);
        last = now;
    }
    text->text("Moves");
    text->bold(false);
    text->fontSize(40);
    EXPECT_EQ(drawnSize(), fits);
}

// A layout that reads what no setter tells (here a number of its own) is caught by the check
// the harness runs on every kept frame.
TEST(FrameReuse, TheCheckCatchesAChangeNoSetterTold) {
    struct Sneaky : eng::LayoutController {
        float width = 100;
        void fit(eng::RectTransform& own, eng::Rect) override { own.sizeDelta({width, 100}); }
    };
    test::Harness h;
    Sneaky* sneaky = nullptr;
    h.load("UI", [&](eng::Scene& s) {
        auto& c = s.create("canvas");
        c.add<eng::RectTransform>();
        c.add<eng::Canvas>();
        auto& g = s.create("box", &c);
        g.add<eng::RectTransform>();
        g.add<eng::Image>();
        sneaky = &g.add<Sneaky>();
    });
    h.step(2);
    EXPECT_EQ(h.engine->staleFrames(), 0);
    sneaky->width = 200;
    h.step();
    EXPECT_EQ(h.engine->staleFrames(), 1);
    h.allowedStaleFrames = 1;
}

TEST_F(FrameReuseTest, OnlyBehavioursWithPerFrameWorkAreCalledInTreeOrder) {
    std::vector<std::string> log;
    auto add = [&](eng::GameObject& g, const char* name) {
        auto& c = g.add<Counter>();
        c.log = &log;
        c.name = name;
        return &c;
    };
    add(*row, "row");
    Counter* second = add(row->child(1), "b");
    add(row->child(0), "a");
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"row", "a", "b"}));
    log.clear();
    second->enabled(false);
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"row", "a"}));
    log.clear();
    second->enabled(true);
    row->child(1).siblingIndex(0);  // b now comes before a
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"row", "b", "a"}));
    log.clear();
    row->child(0).destroy();
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"row", "b", "a"}));  // b's last frame
    log.clear();
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"row", "a"}));
}

}  // namespace
