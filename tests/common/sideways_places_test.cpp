// Elements go to their sideways places when the window is turned to a phone held sideways and
// back to their builder's places when it is turned back; a shape that is merely wide (a laptop)
// keeps the builder's. What a place cannot carry hears of each turn once.
#include "common/ui/sideways_places.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

TEST(SidewaysPlaces, TurningTheWindowMovesTheElementsAndTurningBackRestoresThem) {
    test::Harness h(540, 960);
    eng::RectTransform* rect = nullptr;
    std::vector<bool> turns;  // what the turn callback was told, once per turn
    h.load("Places", [&](eng::Scene& s) {
        auto& root = s.create("canvas");
        root.add<eng::RectTransform>();
        root.add<eng::Canvas>();
        auto& g = s.create("title", &root);
        rect = &g.add<eng::RectTransform>();
        rect->anchor({0.5f, 1}).place({0, -190}, {1000, 140});
        auto& places = root.add<common::SidewaysPlaces>();
        places.add(*rect, common::SidewaysPlaces::at({0.5f, 0.5f}, {-470, 20}, {800, 120}));
        places.onTurn = [&turns](bool sideways) { turns.push_back(sideways); };
    });
    h.step();
    auto expectPlace = [&](eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
        EXPECT_EQ(rect->anchorMin(), anchor);
        EXPECT_EQ(rect->anchorMax(), anchor);
        EXPECT_EQ(rect->anchoredPosition(), pos);
        EXPECT_EQ(rect->sizeDelta(), size);
    };
    expectPlace({0.5f, 1}, {0, -190}, {1000, 140});
    h.step();
    h.backend.resize(844, 390);
    h.step();
    expectPlace({0.5f, 0.5f}, {-470, 20}, {800, 120});
    EXPECT_EQ(rect->pivot(), (eng::Vec2{0.5f, 0.5f}));
    h.backend.resize(1280, 800);
    h.step();
    expectPlace({0.5f, 1}, {0, -190}, {1000, 140});
    h.backend.resize(960, 540);
    h.step();
    expectPlace({0.5f, 0.5f}, {-470, 20}, {800, 120});
    EXPECT_EQ(turns, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
