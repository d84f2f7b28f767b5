// Running a fuzz target over a list of inputs outside libFuzzer, and finding its kept inputs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/targets.h"

namespace fuzz {

struct Input {
    std::string name;  // the file, or the seed's number
    std::string bytes;
};

// The files of <regressions>/<target>/, by name.
std::vector<Input> keptInputs(const std::filesystem::path& regressions, const std::string& target);

// The faults the target's oracle saw, one "<input>: <what>" each; empty when it saw none.
std::vector<std::string> faultsOf(const Target& target, const std::vector<Input>& inputs);

}  // namespace fuzz
