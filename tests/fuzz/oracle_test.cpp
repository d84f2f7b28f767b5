// What the regression test stands on: an oracle's fault is reported with its input, not lost or
// fatal to the test program, and a target without kept inputs is seen to have none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/fuzz/inputs.h"

namespace {

// A reader and its fast path that disagree on every input holding "planted".
int plantedDisagreement(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzz::check(input.find("planted") == std::string_view::npos, "the two readers disagree");
    return 0;
}

std::vector<std::string> noSeeds(const std::filesystem::path&) { return {}; }

TEST(FuzzOracle, AFaultIsReportedWithItsInput) {
    const fuzz::Target target{"planted", plantedDisagreement, noSeeds};
    const std::vector<fuzz::Input> inputs = {
        {"fine", "{}"}, {"bad", "a planted fault"}, {"fine too", ""}};
    EXPECT_THAT(fuzz::faultsOf(target, inputs),
                ::testing::ElementsAre("bad: the two readers disagree"));
}

TEST(FuzzOracle, ATargetWithNoFolderHasNoKeptInputs) {
    EXPECT_THAT(fuzz::keptInputs(PP_SOURCE_DIR "/tests/fuzz/regressions", "no_such_target"),
                ::testing::IsEmpty());
    EXPECT_THAT(fuzz::keptInputs(PP_SOURCE_DIR "/tests/fuzz/regressions", "block_level"),
                ::testing::Contains(::testing::Field(&fuzz::Input::name, "hint-step-overflow")));
}

}  // namespace
