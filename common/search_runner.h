// Drives a resumable search (anything with `bool Advance(size_t work)`, true once finished) to
// its end without stalling a frame: on a worker thread on the desktop, in slices of a fixed
// amount of work per frame in fixed-step runs (a scripted run repeats exactly), and in slices of
// a short time per frame in a browser without threads.
//
// The worker owns the search until it is done: the main thread never touches it while the
// thread runs, learns of the end through one atomic flag, joins, and only then reads it. A
// cancel (a level left) stops the worker within one chunk of work and joins it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>
#include <utility>

namespace eng {
class Engine;
}

namespace common {

enum class RunMode {
    Thread,       // a worker thread; the answer arrives at some later frame
    Slices,       // `slice` work per frame: the same frames on every machine
    TimedSlices,  // about `budget` of time per frame
};

// Browsers without shared memory run no threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// The mode for this run: slices timed in the browser, fixed slices in fixed-step runs
// (eng::Time::fixedStep), else a thread.
RunMode RunModeFor(eng::Engine& engine);

template <class Work>
class SearchRunner {
public:
    struct Sizes {
        size_t slice = 20'000;  // work per frame (Slices)
        // Work between clock reads (TimedSlices): small, so a slice stops near its budget
        // without running over it; 128 of them between a worker's cancel checks.
        size_t chunk = 32;
        std::chrono::microseconds budget{2000};  // time per frame (TimedSlices)
    };

    SearchRunner() = default;
    explicit SearchRunner(Sizes sizes) : sizes_(sizes) {}
    ~SearchRunner() { Cancel(); }
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    // Starts on work; a search still running is cancelled first.
    void Start(std::unique_ptr<Work> work, RunMode mode) {
        Cancel();
        work_ = std::move(work);
        mode_ = mode == RunMode::Thread && !kThreadsAvailable ? RunMode::TimedSlices : mode;
        done_ = false;
        cancelled_ = false;
        if (!work_) return;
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
            case RunMode::TimedSlices: {
                // A chunk is begun only when one as long as this slice's average still fits
                // (the longest would let one preempted chunk end the slice early).
                using Clock = std::chrono::steady_clock;
                const auto start = Clock::now();
                const auto end = start + sizes_.budget;
                auto now = start;
                int chunks = 0;
                do {
                    done_ = work_->Advance(sizes_.chunk);
                    now = Clock::now();
                    ++chunks;
                } while (!done_ && now + (now - start) / chunks < end);
                break;
            }
        }
        return done_;
    }

    // Stops a running search and keeps it unfinished (its buffers can be restarted).
    void Cancel() {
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
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;  // last: it stops before everything it uses goes
};

}  // namespace common
