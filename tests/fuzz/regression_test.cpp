// Every fuzz target over its seeds from the shipped files and over the inputs kept in
// tests/fuzz/regressions/<target>/ (the minimised inputs of faults found before, and inputs that
// reach each oracle). A target with no kept input fails: its oracle would go unchecked in every
// build without the fuzzers. A fault fails the test naming the input, or trips the sanitizers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/fuzz/inputs.h"

namespace {

std::filesystem::path sourceDir() {
    if (const char* env = std::getenv("PP_SOURCE_DIR")) return env;
    return PP_SOURCE_DIR;
}

class FuzzTarget : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzTarget, TakesEveryShippedSeed) {
    const auto seeds = GetParam().seeds(sourceDir() / "assets");
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << GetParam().name;
    std::vector<fuzz::Input> inputs;
    for (size_t i = 0; i < seeds.size(); ++i)
        inputs.push_back({"seed " + std::to_string(i), seeds[i]});
    EXPECT_THAT(fuzz::faultsOf(GetParam(), inputs), ::testing::IsEmpty());
}

TEST_P(FuzzTarget, TakesEveryKeptRegressionInput) {
    const auto inputs =
        fuzz::keptInputs(sourceDir() / "tests" / "fuzz" / "regressions", GetParam().name);
    EXPECT_FALSE(inputs.empty()) << "no kept inputs in tests/fuzz/regressions/" << GetParam().name;
    EXPECT_THAT(fuzz::faultsOf(GetParam(), inputs), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTarget, ::testing::ValuesIn(fuzz::targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
