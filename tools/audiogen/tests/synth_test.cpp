// The synthesiser's building blocks: envelopes, noise, the looping canvas and buffer levels.
#include "tools/audiogen/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace audiogen {
namespace {

TEST(Adsr, RisesHoldsAndReleasesToSilence) {
    const Adsr env{0.1, 0.2, 0.5, 0.4};
    EXPECT_DOUBLE_EQ(env.at(-0.01, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(env.at(0.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(env.at(0.1, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(env.at(0.6, 1.0), 0.5);
    EXPECT_NEAR(env.at(1.2, 1.0), 0.25, 1e-9);
    EXPECT_NEAR(env.at(1.4, 1.0), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(env.at(5.0, 1.0), 0.0);
}

TEST(Adsr, ReleaseStartsFromTheLevelReachedWhenTheNoteIsShort) {
    const Adsr env{0.2, 0.2, 0.5, 0.2};
    // Let go half way up the attack: no jump up to the sustain level.
    EXPECT_NEAR(env.at(0.1, 0.1), 0.5, 1e-9);
    EXPECT_NEAR(env.at(0.15, 0.1), 0.375, 1e-9);
}

TEST(Noise, SameSeedSameStreamAndStaysInRange) {
    Noise a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, -1.0);
        ASSERT_LT(x, 1.0);
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(Canvas, LoopWrapsTailsToTheStartOtherwiseDropsThem) {
    Canvas loop(4, true), once(4, false);
    for (Canvas* c : {&loop, &once}) {
        c->add(1, 1.0);
        c->add(5, 2.0);
        c->add(-1, 3.0);
    }
    EXPECT_EQ(loop.samples(), (Buffer{0.0f, 3.0f, 0.0f, 3.0f}));
    EXPECT_EQ(once.samples(), (Buffer{0.0f, 1.0f, 0.0f, 0.0f}));
}

TEST(Buffers, NormaliseSetsThePeakAndLeavesSilenceAlone) {
    Buffer b{0.1f, -0.4f, 0.2f};
    normalise(b, 0.8);
    EXPECT_NEAR(peak(b), 0.8, 1e-6);
    EXPECT_NEAR(b[0], 0.2f, 1e-6);
    Buffer silent(5, 0.0f);
    normalise(silent, 0.8);
    EXPECT_EQ(peak(silent), 0.0);
}

TEST(Buffers, LoopedFilterHasNoStepAtTheLoopPoint) {
    // A square wave that is high in the second half: a plain low-pass starts from rest and
    // leaves the first samples far from where the last ones ended.
    Buffer b(2000, 0.0f);
    for (std::size_t i = 1000; i < b.size(); ++i) b[i] = 1.0f;
    processLooped(b, [](Buffer& x) { lowpass(x, 50.0); });
    EXPECT_NEAR(b.front(), b.back(), 0.01);
}

TEST(Oscillators, StayInRangeAndRepeatEachCycle) {
    for (double p = 0.0; p < 2.0; p += 0.01) {
        EXPECT_LE(std::fabs(triangle(p)), 1.0 + 1e-12);
        EXPECT_LE(std::fabs(softSquare(p, 4)), 1.2);
        EXPECT_NEAR(sine(p), sine(p + 1.0), 1e-9);
        EXPECT_NEAR(triangle(p), triangle(p + 1.0), 1e-9);
    }
    EXPECT_NEAR(midiToHz(69), 440.0, 1e-9);
    EXPECT_NEAR(midiToHz(81), 880.0, 1e-9);
}

}  // namespace
}  // namespace audiogen
