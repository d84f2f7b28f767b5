// Layouts that follow the screen: a grid's cell kept as large as a reference rectangle, and
// margins, spacing and sizes chosen by screen class, on start and after rotations.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "shell/grid_layout_group_support.h"
#include "shell/layout_support_display.h"
#include "shell/multiple_window.h"
#include "tests/layout/screens.h"
#include "tests/support/harness.h"

namespace {

using eng::Vec2;
using layouttest::Screen;

// A canvas with the size watcher; the canvas matches width and height equally, so a 1080 x
// 1920 screen is 1080 x 1920 units and its landscape twin 1920 x 1080.
struct Stage {
    explicit Stage(layouttest::Screen s, bool landscape = false)
        : h(landscape ? s.height : s.width, landscape ? s.width : s.height) {}
    test::Harness h;
    eng::GameObject* canvas = nullptr;
    eng::GameObject& element(const std::string& name, eng::GameObject* parent = nullptr) {
        auto& g = h.scene().create(name, parent ? parent : canvas);
        g.add<eng::RectTransform>();
        return g;
    }
    template <class F>
    void build(F&& extra) {
        h.load("S", [&](eng::Scene& s) {
            s.create("watcher").add<shell::MultipleWindow>();
            canvas = &s.create("canvas");
            canvas->add<eng::RectTransform>();
            // Blended scaling keeps the canvas a simple function of the screen in these cases.
            canvas->add<eng::Canvas>().scaleMode(eng::Canvas::ScaleMode::MatchWidthOrHeight);
            extra();
        });
    }
};

TEST(GridLayoutGroupSupport, CellFollowsTheReferenceThroughARotation) {
    Stage st(layouttest::kPhone16);
    shell::GridLayoutGroupSupport* support = nullptr;
    eng::GridLayoutGroup* grid = nullptr;
    st.build([&] {
        auto& reference = st.element("reference");
        reference.rect()->anchors({0, 0}, {0.25f, 0.1f});
        reference.rect()->sizeDelta({});
        auto& g = st.element("grid");
        grid = &g.add<eng::GridLayoutGroup>();
        support = &g.add<shell::GridLayoutGroupSupport>();
        support->rectDefault = reference.rect();
    });
    EXPECT_EQ(grid->cellSize(), (Vec2{100, 100}));  // as designed until the first frame ends
    st.h.step();
    EXPECT_EQ(support->layoutGroup.get(), grid);
    EXPECT_EQ(grid->cellSize(), (Vec2{270, 192}));

    st.h.backend.resize(1920, 1080);
    st.h.step();  // the change frame's update already rebuilds the reference
    EXPECT_EQ(grid->cellSize(), (Vec2{480, 108}));

    // Past the update window the grid no longer follows.
    st.h.advance(1.1f);
    st.h.object("reference").rect()->anchorMax({0.5f, 0.1f});
    st.h.step(2);
    EXPECT_EQ(grid->cellSize(), (Vec2{480, 108}));
}

struct ClassCase {
    layouttest::Screen screen;
    bool landscape;
    int record;  // 0 normal, 1 large2, 2 equal2, 3 tablet
};

struct LayoutSupportDisplayTest : ::testing::TestWithParam<ClassCase> {};

// Records that differ per class: cell (100 + 10 k) and margin k + 1 for record k.
void fillGrid(shell::LayoutSupportDisplay& d) {
    auto fill = [](shell::GridLayoutGroupValue& rec, int k) {
        const float f = static_cast<float>(k);
        rec.left = rec.right = rec.top = rec.bottom = k + 1;
        rec.cellsize = {100 + 10 * f, 100 + 10 * f};
        rec.spacing = {f, f};
        rec.useDefaultValue = false;
    };
    fill(d.gridLayoutGroupNormalRatio, 0);
    fill(d.gridLayoutGroupLarge2Ratio, 1);
    fill(d.gridLayoutGroupEqual2Ratio, 2);
    fill(d.gridLayoutGroupTabletRatio, 3);
}

TEST_P(LayoutSupportDisplayTest, GridTakesTheRecordOfTheScreenClass) {
    const ClassCase& c = GetParam();
    Stage st(c.screen, c.landscape);
    eng::GridLayoutGroup* grid = nullptr;
    st.build([&] {
        auto& g = st.element("grid");
        grid = &g.add<eng::GridLayoutGroup>();
        auto& d = g.add<shell::LayoutSupportDisplay>();
        d.layoutSupportType = shell::LayoutSupportType::GirdLayOutGroup;
        fillGrid(d);
    });
    st.h.step();
    const float k = static_cast<float>(c.record);
    EXPECT_EQ(grid->cellSize(), (Vec2{100 + 10 * k, 100 + 10 * k}));
    EXPECT_EQ(grid->spacing(), (Vec2{k, k}));
    EXPECT_EQ(grid->padding().left, c.record + 1);
    EXPECT_EQ(grid->padding().bottom, c.record + 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutSupportDisplayTest,
                         ::testing::Values(ClassCase{layouttest::kPhone16, false, 0},
                                           ClassCase{layouttest::kPhone16, true, 0},
                                           ClassCase{layouttest::kPhone195, false, 1},
                                           ClassCase{layouttest::kPhone195, true, 1},
                                           ClassCase{layouttest::kPhone18, false, 2},
                                           ClassCase{layouttest::kTablet, false, 3},
                                           ClassCase{layouttest::kTablet, true, 3}),
                         [](const auto& info) {
                             return std::string(info.param.screen.name) +
                                    (info.param.landscape ? "Landscape" : "Portrait");
                         });

TEST(LayoutSupportDisplay, ScreenChangeSwapsRecordsAndDefaultsLeaveTheDesign) {
    Stage st(layouttest::kPhone16);
    eng::VerticalLayoutGroup* column = nullptr;
    st.build([&] {
        auto& g = st.element("column");
        column = &g.add<eng::VerticalLayoutGroup>();
        column->padding({7, 7, 7, 7});
        column->spacing(3);
        auto& d = g.add<shell::LayoutSupportDisplay>();
        d.layoutSupportType = shell::LayoutSupportType::HorizontalOrVerticalLayoutGroup;
        d.layoutGroupNormalRatio = {10, 20, 30, 40, 5, false};
        d.layoutGroupTabletRatio = {1, 2, 3, 4, 50, false};
        d.layoutGroupLarge2Ratio.useDefaultValue = true;
    });
    st.h.step();
    EXPECT_EQ(column->padding().right, 20);
    EXPECT_EQ(column->spacing(), 5);
    st.h.backend.resize(layouttest::kTablet.width, layouttest::kTablet.height);
    st.h.step();
    EXPECT_EQ(column->padding().top, 3);
    EXPECT_EQ(column->spacing(), 50);
    // A class whose record keeps the defaults changes nothing.
    st.h.backend.resize(layouttest::kPhone195.width, layouttest::kPhone195.height);
    st.h.step();
    EXPECT_EQ(column->padding().top, 3);
    EXPECT_EQ(column->spacing(), 50);
}

TEST(LayoutSupportDisplay, RateRecordsFollowTheReferenceEveryFrame) {
    Stage st(layouttest::kPhone16);
    eng::LayoutElement* element = nullptr;
    shell::LayoutSupportDisplay* display = nullptr;
    eng::GameObject* reference = nullptr;
    st.build([&] {
        reference = &st.element("reference");
        reference->rect()->sizeDelta({600, 400});
        auto& g = st.element("item");
        element = &g.add<eng::LayoutElement>();
        display = &g.add<shell::LayoutSupportDisplay>();
        display->rectTarget = reference->rect();
        display->layoutNormalRatio = {3, 0, false, true};  // a third of the width; height 0
    });
    st.h.step(2);  // the reference has a size from the first frame on
    EXPECT_TRUE(display->isUpdate);
    EXPECT_FLOAT_EQ(element->minWidth(), 200);
    EXPECT_FLOAT_EQ(element->minHeight(), 1);  // a divisor of 0 gives 1
    reference->rect()->sizeDelta({900, 400});
    st.h.step(2);
    EXPECT_FLOAT_EQ(element->minWidth(), 300);

    display->layoutNormalRatio = {120, 80, false, false};  // plain sizes
    display->isUpdate = false;
    display->SetUp();
    EXPECT_FLOAT_EQ(element->minWidth(), 120);
    EXPECT_FLOAT_EQ(element->minHeight(), 80);
    EXPECT_FALSE(display->isUpdate);
}

}  // namespace
