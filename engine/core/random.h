// Uniform random integers; one generator per engine, seeded once, so runs can be repeated.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    // An integer from min to max - 1; min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min + 1) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
    }
    float value() { return std::uniform_real_distribution<float>(0.f, 1.f)(gen_); }

private:
    std::mt19937 gen_;
};

}  // namespace eng
