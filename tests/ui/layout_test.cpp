// Rows, columns and grids: where children land, how sizes are shared, what is left out, and
// that sizes can be read in the same frame after a forced rebuild.
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Rect;
using eng::Vec2;
using Align = eng::LayoutGroup::Alignment;

struct LayoutTest : uitest::UiTest {};

TEST_F(LayoutTest, ColumnStacksChildrenWithPaddingSpacingAndAlignment) {
    auto& column = element("column", {}, {400, 1000});
    auto& group = column.add<eng::VerticalLayoutGroup>();
    group.padding({10, 20, 30, 40});
    group.spacing(5);
    group.childAlignment(Align::UpperRight);
    auto& a = element("a", {999, 999}, {100, 50}, &column);
    auto& b = element("b", {}, {200, 70}, &column);
    h.step();
    // Inner width 370: right-aligned children end at 400 - 20.
    EXPECT_EQ(fromTopLeft(a), (Rect{280, 30, 100, 50}));
    EXPECT_EQ(fromTopLeft(b), (Rect{180, 85, 200, 70}));

    group.childAlignment(Align::LowerCenter);
    h.step();
    // Used height 125 sits at the bottom of the inner 930.
    EXPECT_EQ(fromTopLeft(a), (Rect{10 + (370 - 100) / 2.f, 30 + 930 - 125, 100, 50}));
}

TEST_F(LayoutTest, RowSharesSpareRoomByFlexibleSizes) {
    auto& row = element("row", {}, {1000, 100});
    auto& group = row.add<eng::HorizontalLayoutGroup>();
    group.childControlWidth(true);
    group.childControlHeight(true);
    group.spacing(10);
    auto& fixed = element("fixed", {}, {0, 0}, &row);
    fixed.add<eng::LayoutElement>().preferredWidth(200);
    auto& one = element("one", {}, {0, 0}, &row);
    one.add<eng::LayoutElement>().flexibleWidth(1);
    auto& three = element("three", {}, {0, 0}, &row);
    auto& le = three.add<eng::LayoutElement>();
    le.preferredWidth(100);
    le.flexibleWidth(3);
    h.step();
    // Spare room: 1000 - 20 spacing - 300 preferred = 680, shared 1 : 3.
    EXPECT_EQ(fromTopLeft(fixed), (Rect{0, 0, 200, 0}));
    EXPECT_EQ(fromTopLeft(one), (Rect{210, 0, 170, 0}));
    EXPECT_EQ(fromTopLeft(three), (Rect{390, 0, 610, 0}));

    group.childForceExpandHeight(true);  // flexible on the cross axis: fill the height
    h.step();
    EXPECT_EQ(fromTopLeft(one).h, 100);
}

TEST_F(LayoutTest, RowShortOfRoomShrinksFromPreferredTowardMin) {
    auto& row = element("row", {}, {300, 100});
    auto& group = row.add<eng::HorizontalLayoutGroup>();
    group.childControlWidth(true);
    eng::GameObject* kids[2];
    for (int i = 0; i < 2; ++i) {
        kids[i] = &element("k" + std::to_string(i), {}, {0, 100}, &row);
        auto& le = kids[i]->add<eng::LayoutElement>();
        le.minWidth(100);
        le.preferredWidth(200);
    }
    h.step();
    // 300 is halfway between the mins (200) and the preferred sizes (400).
    EXPECT_EQ(fromTopLeft(*kids[0]).w, 150);
    EXPECT_EQ(fromTopLeft(*kids[1]).x, 150);
    row.rect()->sizeDelta({100, 100});  // below the mins: children keep their mins
    h.step();
    EXPECT_EQ(fromTopLeft(*kids[1]).w, 100);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut) {
    auto& column = element("column", {}, {400, 1000});
    column.add<eng::VerticalLayoutGroup>();
    auto& a = element("a", {}, {100, 50}, &column);
    auto& hidden = element("hidden", {}, {100, 50}, &column);
    hidden.setActive(false);
    auto& free = element("free", {123, 45}, {100, 50}, &column);
    free.add<eng::LayoutElement>().ignoreLayout(true);
    auto& b = element("b", {}, {100, 50}, &column);
    h.step();
    EXPECT_EQ(fromTopLeft(a).y, 0);
    EXPECT_EQ(fromTopLeft(b).y, 50);
    EXPECT_EQ(free.rect()->anchoredPosition(), (Vec2{123, 45}));
}

struct GridCase {
    const char* name;
    eng::GridLayoutGroup::Constraint constraint;
    eng::GridLayoutGroup::Corner corner;
    eng::GridLayoutGroup::Axis axis;
    // Top-left of children 0, 1 and 4 (of 5), from the grid's top-left.
    Vec2 first, second, fifth;
};

struct GridLayoutTest : LayoutTest, ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, CellsFillFromTheStartCornerAlongTheStartAxis) {
    const GridCase& c = GetParam();
    // 370 wide: three 100-unit cells with 10 spacing and 20 left / 30 top padding.
    auto& grid = element("grid", {}, {370, 600});
    auto& g = grid.add<eng::GridLayoutGroup>();
    g.cellSize({100, 80});
    g.spacing({10, 20});
    g.padding({20, 20, 30, 0});
    g.constraint(c.constraint);
    g.constraintCount(2);
    g.startCorner(c.corner);
    g.startAxis(c.axis);
    std::vector<eng::GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&element("c" + std::to_string(i), {}, {1, 1}, &grid));
    h.step();
    auto topLeft = [&](int i) {
        const Rect r = fromTopLeft(*cells[i]);
        EXPECT_EQ((Vec2{r.w, r.h}), (Vec2{100, 80}));
        return Vec2{r.x, r.y};
    };
    EXPECT_EQ(topLeft(0), c.first);
    EXPECT_EQ(topLeft(1), c.second);
    EXPECT_EQ(topLeft(4), c.fifth);
}

using Gl = eng::GridLayoutGroup;
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLayoutTest,
    ::testing::Values(
        // Three columns fit; rows fill first: 0 1 2 / 3 4.
        GridCase{"FlexibleRows", Gl::Constraint::Flexible, Gl::Corner::UpperLeft, Gl::Axis::Horizontal,
                 {20, 30}, {130, 30}, {130, 130}},
        // Two columns: 0 1 / 2 3 / 4.
        GridCase{"TwoColumns", Gl::Constraint::FixedColumnCount, Gl::Corner::UpperLeft, Gl::Axis::Horizontal,
                 {20, 30}, {130, 30}, {20, 230}},
        // Two rows filled column by column: 0 2 4 / 1 3.
        GridCase{"TwoRowsByColumn", Gl::Constraint::FixedRowCount, Gl::Corner::UpperLeft, Gl::Axis::Vertical,
                 {20, 30}, {20, 130}, {240, 30}},
        // From the upper right: 2 1 0 / _ 4 3 (rows keep the full three-column width).
        GridCase{"FromUpperRight", Gl::Constraint::Flexible, Gl::Corner::UpperRight, Gl::Axis::Horizontal,
                 {240, 30}, {130, 30}, {130, 130}},
        // From the lower left, two columns: 4 / 2 3 / 0 1.
        GridCase{"FromLowerLeft", Gl::Constraint::FixedColumnCount, Gl::Corner::LowerLeft, Gl::Axis::Horizontal,
                 {20, 230}, {130, 230}, {20, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, GridAlignmentCentresTheUsedBlock) {
    auto& grid = element("grid", {}, {400, 400});
    auto& g = grid.add<eng::GridLayoutGroup>();
    g.cellSize({100, 100});
    g.constraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
    g.constraintCount(2);
    g.childAlignment(Align::MiddleCenter);
    auto& first = element("c0", {}, {1, 1}, &grid);
    element("c1", {}, {1, 1}, &grid);
    element("c2", {}, {1, 1}, &grid);
    h.step();
    EXPECT_EQ(fromTopLeft(first), (Rect{100, 100, 100, 100}));
}

TEST_F(LayoutTest, SizeFitterGrowsContentWithItsChildren) {
    auto& content = element("content", {}, {500, 10});
    content.rect()->anchors({0, 1}, {1, 1});
    content.rect()->pivot({0.5f, 1});
    auto& column = content.add<eng::VerticalLayoutGroup>();
    column.padding({0, 0, 10, 10});
    column.spacing(4);
    content.add<eng::ContentSizeFitter>().verticalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) element("row" + std::to_string(i), {}, {100, 100}, &content);
    h.step();
    EXPECT_EQ(content.rect()->size(), (Vec2{1080 + 500, 10 + 300 + 8 + 10}));

    // A nested grid reports its own height: two rows of 50 for three cells in two columns.
    auto& grid = element("grid", {}, {100, 1}, &content);
    auto& g = grid.add<eng::GridLayoutGroup>();
    g.cellSize({50, 50});
    g.constraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
    g.constraintCount(2);
    column.childControlHeight(true);
    for (int i = 0; i < 3; ++i) element("cell" + std::to_string(i), {}, {1, 1}, &grid);
    h.step();
    // Controlled rows without layout elements ask for nothing; the grid asks for 100.
    EXPECT_EQ(content.rect()->size().y, 10 + 0 + 0 + 0 + 100 + 12 + 10);
    EXPECT_EQ(fromTopLeft(grid).h, 100);
}

// Reads its target's width in the behaviour step, before the frame's own layout pass.
struct WidthProbe : eng::Behaviour {
    eng::Ref<eng::RectTransform> target;
    bool rebuild = true;
    float seen = 0;
    void onUpdate() override {
        if (rebuild) eng::LayoutRebuilder::forceRebuild(*target);
        seen = target->size().x;
    }
};

TEST_F(LayoutTest, ForceRebuildGivesSizesInTheSameFrame) {
    auto& grid = element("grid", {}, {0, 0});
    grid.rect()->stretch(100, 0, 100, 0);
    auto& g = grid.add<eng::GridLayoutGroup>();
    g.cellSize({200, 200});
    h.step();
    auto& cell = element("cell", {}, {1, 1}, &grid);
    eng::LayoutRebuilder::forceRebuild(*grid.rect());
    EXPECT_EQ(grid.rect()->size(), (Vec2{880, 1920}));
    EXPECT_EQ(fromTopLeft(cell), (Rect{0, 0, 200, 200}));

    // In the frame that sees a new screen size, a rebuild already follows the new canvas;
    // without it the size is the previous frame's.
    auto& probe = canvas->add<WidthProbe>();
    probe.target = grid.rect();
    h.step();
    h.backend.resize(960, 540);
    h.step();
    const float canvasW = 960 / canvas->get<eng::Canvas>()->computeScale(960, 540);
    EXPECT_FLOAT_EQ(probe.seen, canvasW - 200);
    probe.rebuild = false;
    h.backend.resize(540, 960);
    h.step();
    EXPECT_FLOAT_EQ(probe.seen, canvasW - 200);
    h.step();
    EXPECT_FLOAT_EQ(probe.seen, 880);
}

}  // namespace
