// The background thread that finishes ad loads: each job runs on it once its delay is over.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::ads {

class LoadWorker {
public:
    using Clock = std::chrono::steady_clock;
    using Job = std::function<void()>;

    // Browsers without shared memory run no threads: there the service times its loads on the
    // engine clock and this worker never starts one.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreaded = false;
#else
    static constexpr bool kThreaded = true;
#endif

    LoadWorker();
    // Stops and joins; jobs not yet due are dropped.
    ~LoadWorker();
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;

    // Never blocks for longer than it takes to queue the job.
    void schedule(Clock::duration delay, Job job);
    // Jobs queued and not finished yet.
    size_t pending() const;
    // Blocks until every queued job has run (tests; never from a frame).
    void waitUntilIdle();
    // Drops the jobs not yet due and joins the thread. Safe to call twice.
    void stop();

private:
    struct Entry {
        Clock::time_point due;
        Job job;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Entry> jobs_;
    bool running_ = false;  // a job is being run outside the lock
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts after and stops before everything it uses
};

}  // namespace eng::ads
