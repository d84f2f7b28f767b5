// Fuzz target: a pack file and the pack list, read from the same bytes.
#include <cstdlib>
#include <string_view>

#include "block/format/pack_files.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

int packFile(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    block::ReadPackList(text, &why);
    if (auto pack = block::ReadPackFile(text, &why)) {
        // A pack the tool writes again must read back the same.
        auto again = block::ReadPackFile(block::WritePackFile(*pack), &why);
        if (!again || again->name != pack->name || again->levels.size() != pack->levels.size())
            std::abort();
        for (size_t i = 0; i < pack->levels.size(); ++i)
            if (again->levels[i].layout != pack->levels[i].layout ||
                again->levels[i].hint != pack->levels[i].hint ||
                again->levels[i].moves != pack->levels[i].moves)
                std::abort();
    }
    return 0;
}

// The pack list as shipped, and each pack cut to its first levels: short inputs keep the fuzzer
// fast, and the levels are the shipped ones.
std::vector<std::string> packFileSeeds(const std::filesystem::path& assets) {
    constexpr size_t kLevels = 2;
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "levels" / "block")) {
        const std::string text = readFile(entry.path());
        auto pack = block::ReadPackFile(text, nullptr);
        if (!pack) {
            seeds.push_back(text);
            continue;
        }
        if (pack->levels.size() > kLevels) pack->levels.resize(kLevels);
        seeds.push_back(block::WritePackFile(*pack));
    }
    return seeds;
}

}  // namespace fuzz
