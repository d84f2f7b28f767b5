// Interface: layout of anchored rectangles, clicks and drags routed to the topmost element,
// canvas groups that block or let through, and the 2D hit test.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using eng::Vec2;

// Drives interface elements through the test harness: a test builds them, steps a frame so that
// layout and settings take effect, then sends presses, moves and releases and checks rectangles,
// click counts or drag events. Elements hang under the canvas made in SetUp unless given another
// parent, buttons count clicks through a caller's integer, and the drag probe lists its callbacks
// in order. The last two tests need no canvas and check the world hit test and the camera's
// conversions.
struct DragProbe : eng::Behaviour, eng::BeginDragHandler, eng::DragHandler, eng::EndDragHandler {
    std::vector<std::string> events;
    void onBeginDrag(eng::PointerEventData&) override { events.push_back("begin"); }
    void onDrag(eng::PointerEventData&) override { events.push_back("drag"); }
    void onEndDrag(eng::PointerEventData&) override { events.push_back("end"); }
};

struct InterfaceTest : ::testing::Test {
    test::Harness h;  // 540 x 960: half the 1080 x 1920 reference
    eng::GameObject* canvas = nullptr;
    eng::GameObject& element(const std::string& name, Vec2 pos, Vec2 size,
                             eng::GameObject* parent = nullptr) {
        auto& g = h.scene().create(name, parent ? parent : canvas);
        g.add<eng::RectTransform>().place(pos, size);
        g.add<eng::Image>();
        return g;
    }
    // Keeps the pointer to the counter, which must therefore live as long as clicks can arrive.
    eng::Button& button(const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
        auto& b = element(name, pos, size).add<eng::Button>();
        b.onClick.subscribe([clicks] { ++*clicks; });
        return b;
    }
    void SetUp() override {
        // The builder has run when load returns, so canvas is set before a test adds elements to
        // it.
        h.load("UI", [&](eng::Scene& s) {
            canvas = &s.create("canvas");
            canvas->add<eng::RectTransform>();
            canvas->add<eng::Canvas>();
        });
        h.step();
    }
};

TEST_F(InterfaceTest, AnchorsPivotAndSizeLayOutInCanvasUnits) {
    auto& g = element("corner", {20, -30}, {100, 50});
    // Anchor and pivot are both the top-left corner, so the position is the offset between those
    // corners and -30 moves the element down.
    g.rect()->anchor({0, 1}).pivot({0, 1});
    h.step();
    // Canvas y counts from the bottom: the top edge is at 1920 - 30 = 1890 and the lower edge at
    // 1840.
    EXPECT_EQ(g.rect()->canvasRect(), (eng::Rect{20, 1920 - 30 - 50, 100, 50}));
    auto& full = element("full", {}, {});
    // Insets are left, bottom, right, top: the width is 1080 - 10 - 30 = 1040 and the height 1920
    // - 20 - 40 = 1860.
    full.rect()->stretch(10, 20, 30, 40);
    h.step();
    EXPECT_EQ(full.rect()->canvasRect(), (eng::Rect{10, 20, 1080 - 40, 1920 - 60}));
    // The screen has half the canvas size and y counts from the top here, so the centre is at (35,
    // 27.5).
    EXPECT_EQ(h.screenOf(g), (Vec2{(20 + 50) / 2.f, (30 + 25) / 2.f}));
}

TEST_F(InterfaceTest, ClickGoesToTopmostElementAndNeedsReleaseInside) {
    int under = 0, over = 0;
    button("under", {}, {400, 400}, &under);
    button("over", {}, {200, 200}, &over);
    h.step();
    // The middle of the 540 x 960 screen, which both buttons cover; the one created later lies on
    // top.
    const Vec2 centre{270, 480};
    h.press(centre);
    h.release(centre);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    h.press(centre);
    h.release({10, 10});  // released outside: no click
    EXPECT_EQ(over, 1);
}

TEST_F(InterfaceTest, CanvasGroupsBlockOrPassThePointer) {
    int clicks = 0;
    auto& b = button("b", {}, {200, 200}, &clicks);
    auto& group = b.gameObject().add<eng::CanvasGroup>();
    group.interactable(false);
    h.step();
    h.click(b.gameObject());
    EXPECT_EQ(clicks, 0);  // hit but not usable
    group.interactable(true);
    group.blocksRaycasts(false);
    h.step();
    // The button was the only element at this point, so with its group letting rays through
    // nothing is hit.
    EXPECT_EQ(h.engine->events().raycast({270, 480}), nullptr);
    group.blocksRaycasts(true);
    h.step();
    h.click(b.gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, DragBeginsPastThresholdAndCancelsClick) {
    int clicks = 0;
    auto& b = button("b", {}, {400, 400}, &clicks);
    auto& probe = b.gameObject().add<DragProbe>();
    h.step();
    h.press({270, 480});
    h.move({274, 480});  // under the 10 px threshold
    EXPECT_TRUE(probe.events.empty());
    // 30 px from the press, so this one move gives both "begin" and the first "drag"; the next
    // move gives the second.
    h.move({300, 480});
    h.move({320, 480});
    h.release({320, 480});
    EXPECT_EQ(probe.events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    // The release is still inside the button, which spans 170 to 370 px across, so only the drag
    // can have cancelled the click.
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, MaskClipsRaycastsOfChildren) {
    auto& window = element("window", {}, {200, 200});
    window.add<eng::RectMask>();
    int clicks = 0;
    // The mask reaches 100 units either side of its centre, while this child spans 200 to 400 and
    // lies wholly outside.
    auto& inner = element("inner", {300, 0}, {200, 200}, &window);
    inner.add<eng::Button>().onClick.subscribe([&] { ++clicks; });
    h.step();
    h.click(inner);  // its centre lies outside the mask
    EXPECT_EQ(clicks, 0);
}

TEST(HitTest, OverlapPointHonoursLayersAndScale) {
    test::Harness h;
    eng::GameObject *a = nullptr, *b = nullptr;
    h.load("W", [&](eng::Scene& s) {
        a = &s.create("a");
        // Reaches 1 unit sideways and 0.5 up and down from the origin, so y = 0.4 hits below and y
        // = 0.6 misses.
        a->add<eng::BoxCollider2D>(eng::Vec2{2, 1});
        b = &s.create("b");
        b->layer(3);
        b->localPosition({5, 0, 0});
        // The point tested later is 0.9 from this centre on both axes, which an unscaled unit box,
        // reaching 0.5, would miss.
        b->localScale({2, 2, 1});
        b->add<eng::BoxCollider2D>();
    });
    EXPECT_EQ(eng::overlapPoint(h.scene(), {0.9f, 0.4f})->gameObject().name(), "a");
    EXPECT_EQ(eng::overlapPoint(h.scene(), {0.9f, 0.6f}), nullptr);
    EXPECT_EQ(eng::overlapPoint(h.scene(), {5.9f, 0.9f})->gameObject().name(), "b");
    // The mask has only the bit of layer 0, and b is on layer 3.
    EXPECT_EQ(eng::overlapPoint(h.scene(), {5.9f, 0.9f}, 1 << 0), nullptr);
}

TEST(CameraTest, ScreenAndWorldConvertBothWays) {
    test::Harness h;
    eng::Camera* cam = nullptr;
    h.load("W", [&](eng::Scene& s) {
        auto& g = s.create("camera");
        g.localPosition({1, 2, -10});
        cam = &g.add<eng::Camera>();
        cam->orthographicSize(4.8f);  // 960 px high: 100 px per unit
    });
    // The screen centre (270, 480) shows (1, 2). A point 100 px further on each axis is one unit
    // further, so (2, 3); pixel y counts upward here.
    const eng::Vec3 w = cam->screenToWorld({370, 580});
    EXPECT_NEAR(w.x, 2, 1e-4);
    EXPECT_NEAR(w.y, 3, 1e-4);
    const Vec2 s = cam->worldToScreen(w, h.backend.screen());
    EXPECT_NEAR(s.x, 370, 1e-3);
    EXPECT_NEAR(s.y, 580, 1e-3);
}

}  // namespace
