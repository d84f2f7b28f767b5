// The runner of resumable searches: each mode finishes the work, hands it over once, and a
// cancel or the runner's end stops a worker that is still busy.
#include "common/search_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Counts to `total` in slices and remembers the size of each.
struct Countdown {
    explicit Countdown(size_t total) : left(total) {}
    bool Advance(size_t work) {
        slices.push_back(work);
        left -= work < left ? work : left;
        return left == 0;
    }
    size_t left;
    std::vector<size_t> slices;
};

// Never finishes: only a cancel ends it.
struct Endless {
    bool Advance(size_t) { return false; }
};

using Runner = common::SearchRunner<Countdown>;

// Polls until done, as frames do; the number of polls.
template <class R>
int PollUntilDone(R& runner, int most = 1'000'000) {
    int polls = 1;
    while (!runner.Poll() && polls < most) ++polls;
    return polls;
}

TEST(SearchRunner, FixedSlicesTakeTheSameFramesEveryRun) {
    for (int run = 0; run < 2; ++run) {
        Runner runner(Runner::Sizes{.slice = 100});
        runner.Start(std::make_unique<Countdown>(250), common::RunMode::Slices);
        EXPECT_TRUE(runner.running());
        EXPECT_EQ(runner.result(), nullptr);
        EXPECT_FALSE(runner.Poll());
        EXPECT_FALSE(runner.Poll());
        EXPECT_TRUE(runner.Poll());
        ASSERT_NE(runner.result(), nullptr);
        EXPECT_EQ(runner.result()->slices, (std::vector<size_t>{100, 100, 100}));
        EXPECT_TRUE(runner.Poll());  // done stays done; no more work is asked for
        EXPECT_EQ(runner.result()->slices.size(), 3u);
    }
}

TEST(SearchRunner, TimedSlicesWorkInChunksUntilDone) {
    Runner runner(Runner::Sizes{.chunk = 10});
    runner.Start(std::make_unique<Countdown>(1000), common::RunMode::TimedSlices);
    PollUntilDone(runner);
    ASSERT_NE(runner.result(), nullptr);
    for (size_t s : runner.result()->slices) EXPECT_EQ(s, 10u);
    EXPECT_EQ(runner.result()->left, 0u);
}

TEST(SearchRunner, AThreadHandsTheFinishedWorkOver) {
    Runner runner;
    runner.Start(std::make_unique<Countdown>(1'000'000), common::RunMode::Thread);
    PollUntilDone(runner, 1 << 30);
    ASSERT_NE(runner.result(), nullptr);
    EXPECT_EQ(runner.result()->left, 0u);
    std::unique_ptr<Countdown> back = runner.Take();
    ASSERT_TRUE(back);
    EXPECT_FALSE(runner.running());
    EXPECT_EQ(runner.result(), nullptr);
}

TEST(SearchRunner, CancelStopsAWorkerThatWouldNeverEnd) {
    common::SearchRunner<Endless> runner;
    runner.Start(std::make_unique<Endless>(), common::RunMode::Thread);
    EXPECT_FALSE(runner.Poll());
    runner.Cancel();
    EXPECT_FALSE(runner.running());
    EXPECT_FALSE(runner.Poll());
    EXPECT_EQ(runner.result(), nullptr);
    // A new start after the cancel, then the runner's end while the worker is busy.
    runner.Start(std::make_unique<Endless>(), common::RunMode::Thread);
    EXPECT_TRUE(runner.running());
}

TEST(SearchRunner, ARestartDropsTheSearchBeforeIt) {
    Runner runner(Runner::Sizes{.slice = 10});
    runner.Start(std::make_unique<Countdown>(1000), common::RunMode::Slices);
    runner.Poll();
    std::unique_ptr<Countdown> old = runner.Take();
    ASSERT_TRUE(old);
    EXPECT_EQ(old->left, 990u);
    runner.Start(std::make_unique<Countdown>(5), common::RunMode::Slices);
    EXPECT_TRUE(runner.Poll());
    EXPECT_EQ(runner.result()->slices, (std::vector<size_t>{10}));
}

}  // namespace
