// The Game scene on phone and tablet shapes, portrait and landscape: the board stays whole on
// screen and clear of the controls above and below it.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "scenes/block/game_scene.h"
#include "tests/menus/game_scene_packs.h"
#include "tests/menus/play_through_menus.h"
#include "tests/support/harness.h"

namespace {

struct Shape {
    const char* name;
    int w, h;
};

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
        // The board with its frame: cells span x -3..3 and y -3.4..2.6 in the world.
        const eng::Vec2 topLeft = h.screenOfWorld({-3.3f, 2.9f, 0});
        const eng::Vec2 bottomRight = h.screenOfWorld({3.6f, -3.7f, 0});
        EXPECT_GE(topLeft.x, 0);
        EXPECT_LE(bottomRight.x, static_cast<float>(s.w));
        // Clear of the labels above and the booster row below.
        const eng::Vec2 stats = h.screenOf(h.object("MovesCard"));
        const eng::Vec2 row = h.screenOf(h.object("HintButton"));
        EXPECT_LT(stats.y, topLeft.y);
        EXPECT_GT(row.y, bottomRight.y);
    }
}

}  // namespace
