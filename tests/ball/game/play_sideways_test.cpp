// The play scene as a phone turns: held sideways the header takes a narrower column and the
// board a slimmer frame, so a 6 by 6 board's tiles stay large enough to grab, and they still
// slide; turned back, the portrait frame returns.
#include <gtest/gtest.h>

#include <utility>

#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

using Mode = ball::Level::LevelMode;

// 6 by 6: the normal tile over the bottom row's gap slides down and completes the track.
ball::Level WideLevel() {
    return MakeLevel(Mode::Star, 1,
                     "F F F F F F / F F F F F F / F F F F F F / F F F F F F / F F F Nlr F F / "
                     "Sr Nlr* Nlr* . Nlr* Gl",
                     {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
}

TEST(PlaySideways, TheBoardTakesASlimmerFrameAndTilesOfAtLeast48DpWhileHeldSideways) {
    PlayRun run;
    run.AddLevel(0, 0, WideLevel());
    run.Start(0, 0);
    eng::GameObject& frame = run.h->object("Frame");
    eng::GameObject& slim = run.h->object("SlimFrame");
    const float portraitCell = run.cellPixels();
    EXPECT_TRUE(frame.activeSelf());
    EXPECT_FALSE(slim.activeSelf());

    for (const auto& [w, h] : {std::pair{844, 390}, std::pair{960, 540}}) {
        SCOPED_TRACE(w);
        run.h->backend.resize(w, h);
        run.wait(0.1f);
        EXPECT_FALSE(frame.activeSelf());
        EXPECT_TRUE(slim.activeSelf());
        const float dp = static_cast<float>(h) / 360.f;
        EXPECT_GE(run.cellPixels() / dp, 48.f);
        // The header's controls stay on the screen, left of the board.
        const float boardLeft = run.cellScreen({0, 0, 0}).x - run.cellPixels() / 2;
        for (const char* name : {"HomeButton", "CoinBadge", "MovesCard", "BestCard"}) {
            const eng::Vec2 at = run.h->screenOf(run.h->object(name));
            EXPECT_GT(at.x, 0) << name;
            EXPECT_LT(at.x, boardLeft) << name << " is over the board";
        }
    }
    run.slide({3, 1, 0}, {0, -1});
    EXPECT_NE(run.tile(3, 0), nullptr) << "the tile did not slide held sideways";

    run.h->backend.resize(540, 960);
    run.wait(0.1f);
    EXPECT_TRUE(frame.activeSelf());
    EXPECT_FALSE(slim.activeSelf());
    EXPECT_FLOAT_EQ(run.cellPixels(), portraitCell);
}

}  // namespace
}  // namespace balltest
