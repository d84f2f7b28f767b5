// The runner of resumable searches: each mode finishes the work, hands it over once, and a
// cancel or the runner's end stops a worker that is still busy; a search sent to a helper comes
// back as the same map, and one the helper fails or refuses is made here, with a note.
#include "common/search_runner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/block/distance_map.h"
#include "puzzles/jobs.h"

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

// A helper as a page's worker is: each job made by the very maps' code (puzzles::RunJob) once
// its state has been asked `delay` times; or failing every job, stopped, or taking none.
class FakeJobs : public eng::BackgroundJobs {
public:
    enum class Mode { Answer, Fail, Stop, Refuse };
    explicit FakeJobs(Mode mode = Mode::Answer, int delay = 3) : mode_(mode), delay_(delay) {}

    int post(std::string_view kind, std::string_view input) override {
        if (mode_ == Mode::Refuse) return 0;
        jobs_[++last_] = {std::string(kind), std::string(input), 0, std::nullopt};
        return last_;
    }
    State state(int id) override {
        const auto it = jobs_.find(id);
        if (it == jobs_.end() || mode_ == Mode::Fail) return State::Failed;
        if (mode_ == Mode::Stop) return State::Stopped;
        Job& j = it->second;
        if (!j.answer && ++j.asked < delay_) return State::Running;
        if (!j.answer) j.answer = puzzles::RunJob(j.kind, j.input);
        return j.answer ? State::Done : State::Failed;
    }
    size_t size(int id) override { return jobs_.at(id).answer->size(); }
    bool read(int id, size_t offset, std::span<uint8_t> out) override {
        reads.push_back(out.size());
        const std::vector<uint8_t>& a = *jobs_.at(id).answer;
        if (offset + out.size() > a.size()) return false;
        std::memcpy(out.data(), a.data() + offset, out.size());
        return true;
    }
    void drop(int id) override {
        dropped.push_back(id);
        jobs_.erase(id);
    }

    std::vector<int> dropped;
    std::vector<size_t> reads;
    int posted() const { return last_; }

private:
    struct Job {
        std::string kind, input;
        int asked;
        std::optional<std::vector<uint8_t>> answer;
    };
    Mode mode_;
    int delay_;
    int last_ = 0;
    std::map<int, Job> jobs_;
};

namespace pb = puzzles::block;
using MapRunner = common::SearchRunner<pb::DistanceMap>;

pb::Board Level() {
    return *pb::Board::FromString(
        "..BBCC"
        "......"
        "AA.D.E"
        "...D.E"
        "...D.."
        "......");
}

TEST(SearchRunner, AHelpersMapIsTakenInByPartsAsTheSameMap) {
    pb::DistanceMap here(Level());
    here.Advance();
    ASSERT_TRUE(here.ready());
    FakeJobs jobs;
    MapRunner runner;
    runner.Start(std::make_unique<pb::DistanceMap>(Level()), common::RunMode::Remote, &jobs);
    EXPECT_EQ(jobs.posted(), 1);
    PollUntilDone(runner);
    ASSERT_NE(runner.result(), nullptr);
    EXPECT_EQ(runner.result()->Tables(), here.Tables());
    EXPECT_FALSE(runner.result()->rejected());
    EXPECT_EQ(runner.TakeNote(), "");
    EXPECT_GT(jobs.reads.size(), 2u) << "read in parts";
    EXPECT_EQ(jobs.dropped, std::vector<int>{1}) << "the answer is let go once read";
}

TEST(SearchRunner, AMapTheHelperDoesNotMakeIsMadeHere) {
    pb::DistanceMap here(Level());
    here.Advance();
    // A job the helper failed is noted; a helper that stopped or took nothing has said so on
    // its own side.
    for (const auto& [mode, noted] : {std::pair{FakeJobs::Mode::Fail, true},
                                      {FakeJobs::Mode::Stop, false},
                                      {FakeJobs::Mode::Refuse, false}}) {
        FakeJobs jobs(mode);
        MapRunner runner;
        runner.Start(std::make_unique<pb::DistanceMap>(Level()), common::RunMode::Remote, &jobs);
        PollUntilDone(runner, 1 << 30);
        ASSERT_NE(runner.result(), nullptr);
        EXPECT_EQ(runner.result()->Tables(), here.Tables());
        EXPECT_EQ(runner.TakeNote() != "", noted);
        EXPECT_EQ(runner.TakeNote(), "") << "said once";
    }
    // Work that cannot be sent, or no helper at all: made here, and nothing to say.
    common::SearchRunner<Countdown> counting;
    FakeJobs jobs;
    counting.Start(std::make_unique<Countdown>(100), common::RunMode::Remote, &jobs);
    PollUntilDone(counting, 1 << 30);
    EXPECT_EQ(jobs.posted(), 0);
    MapRunner alone;
    alone.Start(std::make_unique<pb::DistanceMap>(Level()), common::RunMode::Remote, nullptr);
    PollUntilDone(alone, 1 << 30);
    ASSERT_NE(alone.result(), nullptr);
    EXPECT_EQ(counting.TakeNote() + alone.TakeNote(), "");
}

TEST(SearchRunner, ALevelLeftDropsItsHelpersJob) {
    FakeJobs jobs(FakeJobs::Mode::Answer, 1000);
    MapRunner runner;
    runner.Start(std::make_unique<pb::DistanceMap>(Level()), common::RunMode::Remote, &jobs);
    EXPECT_FALSE(runner.Poll());
    std::unique_ptr<pb::DistanceMap> left = runner.Take();
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->finished());
    EXPECT_EQ(jobs.dropped, std::vector<int>{1});
    // The next level's job is a new one; the runner's end drops it too.
    {
        MapRunner next;
        next.Start(std::move(left), common::RunMode::Remote, &jobs);
        EXPECT_EQ(jobs.posted(), 2);
    }
    EXPECT_EQ(jobs.dropped, (std::vector<int>{1, 2}));
}

}  // namespace
