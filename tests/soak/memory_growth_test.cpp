// The soak's growth measure: caches that fill early and then hold count nothing, however high
// they climb, and so does a short spike at the end; a slow leak counts in full, however small
// beside the caches.
#include "tests/soak/memory_growth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A run of 100 s sampled every 0.1 s; mb(t) gives its resident memory.
std::vector<apptest::MemorySample> run(const std::function<double(double)>& mb) {
    std::vector<apptest::MemorySample> out;
    for (int i = 0; i <= 1000; ++i) {
        const double t = i * 0.1;
        out.push_back({t, std::lround(mb(t) * 1024)});
    }
    return out;
}

// Caches climbing 120 MB over the first 30 s, then holding.
double caches(double t) { return 80 + 120 * std::min(t, 30.0) / 30; }
// The machine's jitter: a few MB up and down.
double jitter(double t) { return 3 * std::sin(t * 7.3) + 2 * std::sin(t * 1.1); }
// The sanitizer's leak check at exit: 60 MB more over the last second.
double exitCheck(double t) { return t > 99 ? 60 : 0; }

TEST(SoakMemoryGrowth, CountsTheSlopeOfTheSecondHalfOnly) {
    struct Case {
        const char* name;
        std::function<double(double)> mb;
        double growth;  // MB over the second half
    };
    const Case cases[] = {
        {"caches fill, then hold", caches, 0},
        {"caches fill, then hold, with jitter", [](double t) { return caches(t) + jitter(t); }, 0},
        // 8 MB over the whole run: a leak of a few KB an action, below any peak's slack.
        {"a slow leak under the caches", [](double t) { return caches(t) + 0.08 * t; }, 4},
        {"a slow leak with jitter", [](double t) { return caches(t) + jitter(t) + 0.08 * t; }, 4},
        {"memory given back", [](double t) { return 300 - t; }, -50},
        {"a spike at the end", [](double t) { return caches(t) + jitter(t) + exitCheck(t); }, 0},
        {"a slow leak, then a spike at the end",
         [](double t) { return caches(t) + 0.08 * t + exitCheck(t); }, 4},
    };
    for (const auto& c : cases) {
        const auto g = soak::secondHalfGrowth(run(c.mb));
        EXPECT_NEAR(g.mbOverSecondHalf, c.growth, 1) << c.name;
        EXPECT_NEAR(g.mbPerMinute, c.growth / 50 * 60, 1.2) << c.name;
        EXPECT_EQ(g.samples, 501) << c.name;
    }
}

TEST(SoakMemoryGrowth, ARunTooShortToSampleMeasuresNothing) {
    for (const auto& samples :
         {std::vector<apptest::MemorySample>{}, std::vector<apptest::MemorySample>{{0, 1000}},
          std::vector<apptest::MemorySample>{{0, 1000}, {0, 5000}}}) {
        const auto g = soak::secondHalfGrowth(samples);
        EXPECT_EQ(g.mbOverSecondHalf, 0);
        EXPECT_EQ(g.mbPerMinute, 0);
    }
}

}  // namespace
