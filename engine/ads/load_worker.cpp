// The ad load worker thread.
#include "engine/ads/load_worker.h"

#include <algorithm>

namespace eng::ads {

LoadWorker::LoadWorker() {
    if constexpr (kThreaded) thread_ = std::thread([this] { run(); });
}

LoadWorker::~LoadWorker() { stop(); }

void LoadWorker::schedule(Clock::duration delay, Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back({Clock::now() + delay, std::move(job)});
    }
    wake_.notify_one();
}

size_t LoadWorker::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + (running_ ? 1 : 0);
}

void LoadWorker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !running_); });
}

void LoadWorker::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LoadWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            continue;
        }
        auto first = std::min_element(jobs_.begin(), jobs_.end(),
                                      [](const Entry& a, const Entry& b) { return a.due < b.due; });
        if (const Clock::time_point due = first->due; due > Clock::now()) {
            // A copy: the queue may grow (and move) while the lock is released in the wait.
            // A new, earlier job or a stop wakes us before the deadline.
            wake_.wait_until(lock, due);
            continue;
        }
        Job job = std::move(first->job);
        jobs_.erase(first);
        running_ = true;
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

}  // namespace eng::ads
