// The smoothing step: it settles on the target from either side without passing it, whatever
// the frame length, and a position moves as its axes would one by one.
#include "engine/core/smooth_damp.h"

#include <gtest/gtest.h>

namespace {

struct SettleCase {
    float from, to, smoothTime, dt;
};

TEST(SmoothDamp, SettlesWithoutPassingTheTarget) {
    const SettleCase cases[] = {
        {0, 8, 0.75f, 1.f / 60}, {8, 0, 0.75f, 1.f / 60}, {-3, 5, 0.2f, 0.1f},
        {4, -4, 1, 0.5f},  // long frames: the raw step would pass the target
        {2, 2, 0.5f, 1.f / 60},
    };
    for (const auto& c : cases) {
        float x = c.from, v = 0;
        bool passed = false;
        for (int i = 0; i < 2000; ++i) {
            x = eng::smoothDamp(x, c.to, v, c.smoothTime, c.dt);
            passed |= c.to > c.from ? x > c.to : x < c.to;
        }
        EXPECT_FALSE(passed) << c.from << " to " << c.to << " at dt " << c.dt;
        EXPECT_NEAR(x, c.to, 1e-3) << c.from << " to " << c.to;
    }
}

TEST(SmoothDamp, APositionStepsEachAxisLikeANumber) {
    eng::Vec3 p{1, 3, 0}, v{}, target{8, -2, 0};
    float x = 1, y = 3, vx = 0, vy = 0;
    for (int i = 0; i < 90; ++i) {
        p = eng::smoothDamp(p, target, v, 0.5f, 1.f / 60);
        x = eng::smoothDamp(x, target.x, vx, 0.5f, 1.f / 60);
        y = eng::smoothDamp(y, target.y, vy, 0.5f, 1.f / 60);
        ASSERT_EQ(p, (eng::Vec3{x, y, 0})) << "frame " << i;
    }
}

TEST(SmoothDamp, NoTimeNoMove) {
    float v = 2;
    EXPECT_EQ(eng::smoothDamp(1.f, 5.f, v, 0.3f, 0), 1.f);
    EXPECT_EQ(v, 2.f);
}

}  // namespace
