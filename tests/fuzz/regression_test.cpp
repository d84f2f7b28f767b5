// Every fuzz target over its seeds from the shipped files and over the inputs kept in
// tests/fuzz/regressions/<target>/ (the minimised inputs of faults found before). A fault aborts
// or trips the sanitizers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/fuzz/targets.h"

namespace {

std::filesystem::path sourceDir() {
    if (const char* env = std::getenv("PP_SOURCE_DIR")) return env;
    return PP_SOURCE_DIR;
}

void runAll(const fuzz::Target& target, const std::vector<std::string>& inputs) {
    for (const auto& input : inputs)
        target.run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

class FuzzTarget : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzTarget, TakesEveryShippedSeed) {
    const auto seeds = GetParam().seeds(sourceDir() / "assets");
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << GetParam().name;
    runAll(GetParam(), seeds);
}

TEST_P(FuzzTarget, TakesEveryKeptRegressionInput) {
    const auto dir = sourceDir() / "tests" / "fuzz" / "regressions" / GetParam().name;
    std::error_code ec;
    std::vector<std::string> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file()) inputs.push_back(fuzz::readFile(entry.path()));
    runAll(GetParam(), inputs);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTarget, ::testing::ValuesIn(fuzz::targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
