// Drives a resumable search (anything with `bool Advance(size_t work)`, true once finished) to
// its end without stalling a frame: on a worker thread on the desktop, in slices of a fixed
// amount of work per frame in fixed-step runs (a scripted run repeats exactly), and in a browser
// without threads by a helper beside the page (eng::BackgroundJobs, a Web Worker) that makes the
// whole search and sends its tables back, or, when there is no helper or it fails, in slices of
// a short time per frame.
//
// The helper runs the very same search: the work says what to send (RemoteJob), and takes the
// answer in (Adopt), read by Advance in timed slices straight from where it lies. A search whose
// helper fails goes on here, and says so once (TakeNote).
//
// A worker thread owns the search until it is done: the main thread never touches it while the
// thread runs, learns of the end through one atomic flag, joins, and only then reads it. A
// cancel (a level left) stops the worker within one chunk of work and joins it.
#pragma once

#include <atomic>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>

#include "engine/platform/background_jobs.h"
#include "puzzles/tables.h"

namespace eng {
class Engine;
}

namespace common {

enum class RunMode {
    Thread,       // a worker thread; the answer arrives at some later frame
    Slices,       // `slice` work per frame: the same frames on every machine
    TimedSlices,  // about `budget` of time per frame
    Remote,       // by a helper beside the game's thread; the answer arrives at some later frame
};

// Browsers without shared memory run no threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// The mode for this run: fixed slices in fixed-step runs (eng::Time::fixedStep), else a thread,
// or in a browser the page's helper (Remote) when it has one, else slices timed.
RunMode RunModeFor(eng::Engine& engine);
// The helper a Remote search goes to; nothing where there is none.
eng::BackgroundJobs* JobsFor(eng::Engine& engine);

// A search that can be made by a helper: the job to send, and the answer taken back.
template <class Work>
concept RemoteWork = requires(Work& w, const Work& c) {
    { c.RemoteJob() } -> std::same_as<std::optional<puzzles::Job>>;
    { w.Adopt(std::unique_ptr<puzzles::TableSource>()) } -> std::same_as<bool>;
};

// A helper's answer as the map reads it; the job is let go with it. The jobs are the engine's
// backend's, which outlives every scene and so every map.
class JobAnswer final : public puzzles::TableSource {
public:
    JobAnswer(eng::BackgroundJobs& jobs, int job) : jobs_(jobs), job_(job), size_(jobs.size(job)) {}
    ~JobAnswer() override { jobs_.drop(job_); }
    JobAnswer(const JobAnswer&) = delete;
    JobAnswer& operator=(const JobAnswer&) = delete;
    size_t size() const override { return size_; }
    bool Read(size_t offset, std::span<uint8_t> out) override {
        return jobs_.read(job_, offset, out);
    }

private:
    eng::BackgroundJobs& jobs_;
    int job_;
    size_t size_;
};

template <class Work>
class SearchRunner {
public:
    struct Sizes {
        size_t slice = 20'000;  // work per frame (Slices)
        // Work between clock reads (TimedSlices): small, so a slice stops near its budget
        // without running over it; 128 of them between a worker's cancel checks.
        size_t chunk = 32;
        std::chrono::microseconds budget{2000};  // time per frame (TimedSlices, Remote)
        // Time per frame taking a helper's answer in: a copy, cheaper than searching, so a
        // longer slice still leaves the frame well short of its time.
        std::chrono::microseconds takeIn{4000};
    };

    SearchRunner() = default;
    explicit SearchRunner(Sizes sizes) : sizes_(sizes) {}
    ~SearchRunner() { Cancel(); }
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    // Starts on work; a search still running is cancelled first. Remote needs jobs (and work
    // that can be sent); without them it runs here.
    void Start(std::unique_ptr<Work> work, RunMode mode, eng::BackgroundJobs* jobs = nullptr) {
        Cancel();
        work_ = std::move(work);
        mode_ = mode == RunMode::Thread && !kThreadsAvailable ? RunMode::TimedSlices : mode;
        budget_ = sizes_.budget;
        done_ = false;
        cancelled_ = false;
        if (!work_) return;
        if (mode_ == RunMode::Remote) StartRemote(jobs);
        if (mode_ == RunMode::Thread) StartThread();
    }

    // Once a frame, on the main thread: runs a slice, or sees whether the worker is done.
    // True once the search is finished and its result may be read.
    bool Poll() {
        if (done_ || !running()) return done_;
        switch (mode_) {
            case RunMode::Thread:
                if (finished_.load(std::memory_order_acquire)) {
                    JoinThread();
                    done_ = true;
                }
                break;
            case RunMode::Slices:
                done_ = work_->Advance(sizes_.slice);
                break;
            case RunMode::TimedSlices:
                PollTimed();
                break;
            case RunMode::Remote:
                PollRemote();
                break;
        }
        return done_;
    }

    // Why a Remote search went on here instead, once; empty when nothing is to be said.
    std::string TakeNote() { return std::exchange(note_, {}); }

    // Stops a running search and keeps it unfinished (its buffers can be restarted).
    void Cancel() {
        DropJob();
        if (thread_.joinable()) {
            stop_.store(true, std::memory_order_relaxed);
            JoinThread();
        }
        cancelled_ = !done_;
    }

    bool running() const { return work_ && !done_ && !cancelled_; }
    bool done() const { return done_; }
    // The finished search; nothing while it runs.
    const Work* result() const { return done_ ? work_.get() : nullptr; }
    // Gives the search back (cancelled when running), e.g. to restart it with its buffers.
    std::unique_ptr<Work> Take() {
        Cancel();
        done_ = false;
        cancelled_ = false;
        return std::move(work_);
    }

private:
    // Where a search goes when its helper cannot make it.
    static constexpr RunMode kHere = kThreadsAvailable ? RunMode::Thread : RunMode::TimedSlices;

    void PollTimed() {
        // A chunk is begun only when one as long as this slice's average still fits (the
        // longest would let one preempted chunk end the slice early).
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const auto end = start + budget_;
        auto now = start;
        int chunks = 0;
        do {
            done_ = work_->Advance(sizes_.chunk);
            now = Clock::now();
            ++chunks;
        } while (!done_ && now + (now - start) / chunks < end);
    }

    void StartRemote(eng::BackgroundJobs* jobs) {
        std::optional<puzzles::Job> job;
        if constexpr (RemoteWork<Work>) job = work_->RemoteJob();
        jobs_ = jobs;
        job_ = jobs && job ? jobs->post(job->kind, job->input) : 0;
        if (job_ != 0) return;
        // A search that cannot be sent (already begun, or no exact text), or that the helper
        // did not take (its side says why), is simply made here.
        mode_ = kHere;
    }
    void PollRemote() {
        if constexpr (RemoteWork<Work>) {
            const auto state = jobs_->state(job_);
            if (state == eng::BackgroundJobs::State::Running) return;
            if (state == eng::BackgroundJobs::State::Failed) return FallBack("the helper failed");
            if (state == eng::BackgroundJobs::State::Stopped) return FallBack(nullptr);
            // The answer is read from where it lies, straight into the map's tables, by Advance
            // in slices from the next frame; the job is let go once it is all in.
            auto answer = std::make_unique<JobAnswer>(*jobs_, std::exchange(job_, 0));
            if (!work_->Adopt(std::move(answer)))
                return FallBack("the helper's answer did not fit");
            mode_ = RunMode::TimedSlices;
            budget_ = sizes_.takeIn;
            // The first part at once: a small answer is all in this frame.
            PollTimed();
        }
    }
    // Goes on here with the search as it was sent (it is not begun yet); `why` is noted, when
    // the helper's side has not said it already.
    void FallBack(const char* why) {
        DropJob();
        if (why) note_ = why;
        mode_ = kHere;
        if (mode_ == RunMode::Thread) StartThread();
    }
    void DropJob() {
        if (job_ != 0 && jobs_) jobs_->drop(job_);
        job_ = 0;
    }

    void StartThread() {
        stop_.store(false, std::memory_order_relaxed);
        finished_.store(false, std::memory_order_relaxed);
        // The thread reaches the search only through this pointer, and the main thread leaves
        // it alone until the join.
        Work* work = work_.get();
        const size_t chunk = sizes_.chunk * 128;
        thread_ = std::thread([this, work, chunk] {
            bool end = false;
            while (!end && !stop_.load(std::memory_order_relaxed)) end = work->Advance(chunk);
            finished_.store(end, std::memory_order_release);
        });
    }
    void JoinThread() {
        if constexpr (kThreadsAvailable) thread_.join();
    }

    Sizes sizes_;
    std::unique_ptr<Work> work_;
    RunMode mode_ = RunMode::Slices;
    bool done_ = false;
    bool cancelled_ = false;
    eng::BackgroundJobs* jobs_ = nullptr;  // the engine's backend's; it outlives every scene
    int job_ = 0;
    std::chrono::microseconds budget_{};  // of a timed slice
    std::string note_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;  // last: it stops before everything it uses goes
};

}  // namespace common
