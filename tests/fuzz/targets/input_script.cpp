// Fuzz target: the timed input scripts the program replays.
#include <string>

#include "app/script.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

int inputScript(const uint8_t* data, size_t size) {
    app::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

// The scripts the tree carries: the soak's and the README's example.
std::vector<std::string> inputScriptSeeds(const std::filesystem::path& assets) {
    std::vector<std::string> seeds;
    const auto root = assets.parent_path();
    const std::string readme = readFile(root / "README.md");
    const size_t start = readme.find("```\nwait");
    if (start != std::string::npos) {
        const size_t end = readme.find("```", start + 4);
        seeds.push_back(readme.substr(start + 4, end - start - 4));
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "tests" / "soak", ec))
        if (entry.path().extension() == ".txt") seeds.push_back(readFile(entry.path()));
    return seeds;
}

}  // namespace fuzz
