// The shipped pack files: the pack list and, per pack, every level's layout and hint text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace block {

// One entry of the pack list (packs.json), in display order.
struct PackListEntry {
    std::string nameGameMode;
    int32_t idGameMode = 0;      // equal to its position in the list
    int32_t starRequest = 0;     // stars that unlock it; the first pack's is 0
    std::string file;            // the pack file, beside the list
    std::string bannerGameMode;  // art of its card in the pack list; optional
};

// One level of a pack file: the two texts the level record copies, and the solution length the
// tools found (the game counts the hint steps instead).
struct PackLevel {
    int32_t moves = 0;
    std::string layout;
    std::string hint;
};

struct PackFile {
    std::string name;
    std::vector<PackLevel> levels;  // level 1 first
};

std::optional<std::vector<PackListEntry>> ReadPackList(std::string_view text, std::string* error);
std::optional<PackFile> ReadPackFile(std::string_view text, std::string* error);
// The JSON reader alone, without the fast path for the writer's form that ReadPackFile tries
// first: the one that decides what is refused, which the fast path must agree with.
std::optional<PackFile> ReadPackFileJson(std::string_view text, std::string* error);
// One level a line, so a regenerated pack reads well in a diff.
std::string WritePackFile(const PackFile& pack);

}  // namespace block
