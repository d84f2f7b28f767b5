// Fuzz target: a pack file and the pack list, read from the same bytes. The fast path for the
// writer's form must agree with the JSON reader wherever it answers, and never decide a refusal;
// a pack written again must read back the same.
#include <string_view>

#include "block/format/pack_fast_path.h"
#include "block/format/pack_files.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

namespace {

bool samePack(const block::PackFile& a, const block::PackFile& b) {
    if (a.name != b.name || a.levels.size() != b.levels.size()) return false;
    for (size_t i = 0; i < a.levels.size(); ++i)
        if (a.levels[i].layout != b.levels[i].layout || a.levels[i].hint != b.levels[i].hint ||
            a.levels[i].moves != b.levels[i].moves)
            return false;
    return true;
}

}  // namespace

int packFile(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    block::ReadPackList(text, &why);
    const auto full = block::ReadPackFileJson(text, &why);
    if (const auto fast = block::ReadWrittenPackFile(text)) {
        check(full.has_value(), "the fast path reads a pack the JSON reader refuses: " + why);
        check(samePack(*fast, *full), "the fast path and the JSON reader read two packs");
    }
    const auto pack = block::ReadPackFile(text, &why);
    check(pack.has_value() == full.has_value(), "the fast path decided a refusal");
    if (!pack) return 0;
    const std::string written = block::WritePackFile(*pack);
    const auto again = block::ReadPackFileJson(written, &why);
    check(again.has_value(), "a written pack is refused: " + why);
    check(samePack(*again, *pack), "a written pack reads back otherwise");
    if (const auto fast = block::ReadWrittenPackFile(written))
        check(samePack(*fast, *pack), "the fast path reads a written pack otherwise");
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
