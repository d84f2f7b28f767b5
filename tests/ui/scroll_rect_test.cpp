// The scroll view: drags move the content under the finger, ends spring back or clamp, a
// flick coasts and slows down, normalized positions read and write, taps still reach buttons.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Vec2;
using Movement = eng::ScrollRect::MovementType;

struct DragProbe : eng::Behaviour, eng::BeginDragHandler, eng::DragHandler, eng::EndDragHandler {
    eng::Ref<eng::RectTransform> content;
    std::vector<float> seen;  // the content's y at each event
    void onBeginDrag(eng::PointerEventData&) override { seen.push_back(content->anchoredPosition().y); }
    void onDrag(eng::PointerEventData&) override { seen.push_back(content->anchoredPosition().y); }
    void onEndDrag(eng::PointerEventData&) override { seen.push_back(content->anchoredPosition().y); }
};

// A 600 x 800 view (300 x 400 pixels, centred at 270, 480) over a column 2000 units tall
// whose top starts at the view's top: it can scroll 1200 units.
struct ScrollTest : uitest::UiTest {
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
    std::vector<Vec2> told;

    void build(float contentHeight = 2000) {
        auto& root = picture("scroll", {}, {600, 800});
        root.get<eng::Image>()->color({0, 0, 0, 0});
        auto& viewport = element("viewport", {}, {}, &root);
        viewport.rect()->stretch();
        viewport.add<eng::RectMask>();
        auto& c = element("content", {}, {0, contentHeight}, &viewport);
        c.rect()->anchors({0, 1}, {1, 1});
        c.rect()->pivot({0.5f, 1});
        scroll = &root.add<eng::ScrollRect>();
        scroll->content(c.rect());
        scroll->viewport(viewport.rect());
        scroll->horizontal(false);
        scroll->onValueChanged.subscribe([this](Vec2 p) { told.push_back(p); });
        content = c.rect();
        h.step();
    }
    float y() const { return content->anchoredPosition().y; }
    // Pointer moves of 10 pixels a frame from (270, fromY), y down.
    void pull(float fromY, float pixels, bool release = true) {
        h.press({270, fromY});
        const int steps = static_cast<int>(std::abs(pixels) / 10);
        for (int i = 1; i <= steps; ++i) h.move({270, fromY - (pixels > 0 ? 10.f : -10.f) * static_cast<float>(i)});
        if (release) h.release({270, fromY - pixels});
    }
};

TEST_F(ScrollTest, DragMovesContentWithTheFinger) {
    build();
    scroll->inertia(false);
    pull(600, 100, false);  // 100 pixels up is 200 canvas units
    EXPECT_FLOAT_EQ(y(), 200);
    EXPECT_TRUE(scroll->dragging());
    h.release({270, 500});
    h.step(10);
    EXPECT_FLOAT_EQ(y(), 200);  // no inertia: it stays where it was let go
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollTest, ElasticEndsGiveLessThanTheFingerAndSpringBack) {
    build();
    pull(400, -100, false);  // pull down past the top
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -200);
    h.release({270, 500});
    h.advance(0.6f);
    EXPECT_NEAR(y(), 0, 0.01f);
    EXPECT_EQ(scroll->velocity(), (Vec2{}));

    pull(670, 800, false);  // far past the bottom end at 1200
    EXPECT_GT(y(), 1200);
    EXPECT_LT(y(), 1600);
    h.release({270, -130});
    h.advance(1.5f);
    EXPECT_NEAR(y(), 1200, 0.01f);
}

TEST_F(ScrollTest, ClampedContentStopsAtTheEnds) {
    build();
    scroll->movementType(Movement::Clamped);
    pull(400, -100);
    EXPECT_EQ(y(), 0);
    pull(670, 800);  // 1600 units: only 1200 are there
    EXPECT_EQ(y(), 1200);
    h.advance(1);
    EXPECT_EQ(y(), 1200);
}

TEST_F(ScrollTest, FlickCoastsAndSlowsByTheDecelerationRate) {
    build(100000);
    pull(670, 200);  // 10 pixels a frame: 1200 units a second
    const float released = y();
    const float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 600);
    h.advance(1);
    EXPECT_GT(y(), released + 100);
    EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 0.01f);
    h.advance(8);
    EXPECT_EQ(scroll->velocity().y, 0);  // slow enough to stop
    const float rest = y();
    h.advance(0.5f);
    EXPECT_EQ(y(), rest);
}

TEST_F(ScrollTest, DisablingStopsCoasting) {
    build(100000);
    pull(670, 200);
    h.step(3);
    scroll->enabled(false);
    const float at = y();
    h.advance(0.5f);
    EXPECT_EQ(y(), at);
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    pull(670, 100);  // a disabled view does not drag either
    EXPECT_EQ(y(), at);
}

TEST_F(ScrollTest, NormalizedPositionReadsAndMovesTheContent) {
    build();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    told.clear();
    scroll->verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 1200);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FLOAT_EQ(told[0].y, 0);
    scroll->normalizedPosition({0, 0.25f});
    EXPECT_FLOAT_EQ(y(), 900);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);

    // Other code moving the content is reported on the next frame.
    told.clear();
    content->anchoredPosition({0, 300});
    h.step();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FLOAT_EQ(told[0].y, 0.75f);
    h.step();
    EXPECT_EQ(told.size(), 1u);  // nothing moved since
}

TEST_F(ScrollTest, TapsReachButtonsInTheContentButDragsDoNot) {
    build();
    int clicks = 0;
    auto& b = picture("button", {0, -100}, {600, 200}, &content->gameObject());
    b.rect()->anchor({0.5f, 1});
    b.add<eng::Button>().onClick.subscribe([&] { ++clicks; });
    auto& low = picture("low", {0, -1300}, {600, 200}, &content->gameObject());
    low.rect()->anchor({0.5f, 1});
    int lowClicks = 0;
    low.add<eng::Button>().onClick.subscribe([&] { ++lowClicks; });
    h.step();
    h.click(b);
    EXPECT_EQ(clicks, 1);
    h.click(low);  // below the viewport: clipped away
    EXPECT_EQ(lowClicks, 0);

    scroll->inertia(false);
    pull(330, 300);  // starts on the button, ends as a scroll of 600 units
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(y(), 600);
    h.step();
    h.click(low);  // now in view
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(ScrollTest, OtherDragHandlersOnTheObjectSeeTheMovedContent) {
    build();
    scroll->inertia(false);
    auto& probe = scroll->gameObject().add<DragProbe>();
    probe.content = content;
    pull(600, 30);
    // Begin (before the content moves), then every drag, then the end.
    EXPECT_EQ(probe.seen, (std::vector<float>{0, 20, 40, 60, 60}));
}

}  // namespace
