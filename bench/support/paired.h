// Two pieces of work timed in turn, A B A B ..., reported as medians and the median of the
// pairwise ratios, so a busy machine slows both sides of each pair alike.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double MillisecondsOf(const std::function<void()>& work) {
    const auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Named series of figures, one value per iteration each, reported as counters of their medians.
class Medians {
public:
    void Add(const std::string& name, double value) { series_[name].push_back(value); }
    void Report(benchmark::State& state) const {
        for (const auto& [name, values] : series_) state.counters[name] = Median(values);
    }

private:
    std::map<std::string, std::vector<double>> series_;
};

// Each benchmark iteration runs `now` then `floor` once. Counters: now_ms, floor_ms (medians)
// and ratio (the median of now / floor over the pairs).
inline void Paired(benchmark::State& state, const std::function<void()>& now,
                   const std::function<void()>& floor) {
    std::vector<double> a, b, ratio;
    for (auto _ : state) {
        const double x = MillisecondsOf(now);
        const double y = MillisecondsOf(floor);
        a.push_back(x);
        b.push_back(y);
        if (y > 0) ratio.push_back(x / y);
    }
    state.counters["now_ms"] = Median(a);
    state.counters["floor_ms"] = Median(b);
    state.counters["ratio"] = Median(ratio);
}

}  // namespace bench
