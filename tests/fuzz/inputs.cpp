// Kept inputs by file name, so a report names the same input every run.
#include "tests/fuzz/inputs.h"

#include <algorithm>

namespace fuzz {

std::vector<Input> keptInputs(const std::filesystem::path& regressions, const std::string& target) {
    std::vector<Input> inputs;
    std::error_code ec;
    // With the error code passed, a folder that cannot be opened gives an empty range instead of
    // throwing, so a target without one gets an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(regressions / target, ec))
        if (entry.is_regular_file())
            inputs.push_back({entry.path().filename().string(), readFile(entry.path())});
    // Directory iteration has no specified order.
    std::sort(inputs.begin(), inputs.end(),
              [](const Input& a, const Input& b) { return a.name < b.name; });
    return inputs;
}

std::vector<std::string> faultsOf(const Target& target, const std::vector<Input>& inputs) {
    std::vector<std::string> faults;
    for (const auto& input : inputs) {
        // The try sits inside the loop so that one input's fault does not keep the later inputs
        // from running. Only a Fault is caught; any other exception leaves this function and the
        // list is lost.
        try {
            target.run(reinterpret_cast<const uint8_t*>(input.bytes.data()), input.bytes.size());
        } catch (const Fault& fault) {
            faults.push_back(input.name + ": " + fault.what());
        }
    }
    return faults;
}

}  // namespace fuzz
