// A canvas with a sideways reference takes it only on a screen held sideways (a phone in
// landscape); every other shape keeps the scale of the first reference.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"

namespace {

struct Case {
    const char* shape;
    float w, h;
    bool turned;
};

TEST(SidewaysReference, OnlyAScreenHeldSidewaysTakesTheTurnedReference) {
    const Case cases[] = {
        {"phone 9:16", 540, 960, false},         {"phone 9:19.5", 540, 1170, false},
        {"tablet 3:4", 768, 1024, false},        {"tablet 4:3", 1024, 768, false},
        {"laptop 16:10", 1280, 800, false},      {"phone sideways", 844, 390, true},
        {"phone sideways 16:9", 960, 540, true}, {"browser at DPR 3", 2532, 1170, true}};
    eng::Canvas plain;
    eng::Canvas turning;
    turning.sidewaysReference({1920, 1080});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const float portrait = plain.computeScale(c.w, c.h);
        EXPECT_FLOAT_EQ(portrait, std::min(c.w / 1080, c.h / 1920));
        if (c.turned) {
            EXPECT_FLOAT_EQ(turning.computeScale(c.w, c.h), std::min(c.w / 1920, c.h / 1080));
            EXPECT_EQ(turning.referenceFor(c.w, c.h), (eng::Vec2{1920, 1080}));
        } else {
            EXPECT_FLOAT_EQ(turning.computeScale(c.w, c.h), portrait);
        }
    }
    // No screen yet: the first reference, and no division by nothing.
    EXPECT_EQ(turning.referenceFor(0, 0), (eng::Vec2{1080, 1920}));
    EXPECT_FLOAT_EQ(turning.computeScale(0, 0), 1);
}

}  // namespace
