// The list of fuzz targets, the file reader their seeds use and the input splitter.
#include <fstream>
#include <sstream>

#include "tests/fuzz/targets.h"

namespace fuzz {

// Ties each target's name to its entry function and its seed function, and holds two helpers the
// targets share. The table is built on the first call and handed out by reference.
const std::vector<Target>& targets() {
    static const std::vector<Target> list = {
        {"block_level", blockLevel, blockLevelSeeds},
        {"pack_file", packFile, packFileSeeds},
        {"input_script", inputScript, inputScriptSeeds},
        {"settings_file", settingsFile, settingsFileSeeds},
        {"flags", flags, flagsSeeds},
        {"ball_level", ballLevel, ballLevelSeeds},
        {"store_text", storeText, storeTextSeeds},
        {"base64", base64, base64Seeds},
        {"protected_reads", protectedReads, protectedReadsSeeds},
    };
    return list;
}

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes
// unchanged.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Empty pieces are kept, so n NULs give n + 1 pieces: "a\0\0b" gives "a", "" and "b", and an empty
// input gives one empty piece.
std::vector<std::string> splitAtNul(std::string_view input) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (;;) {
        const size_t cut = input.find('\0', from);
        pieces.emplace_back(input.substr(from, cut == std::string_view::npos ? cut : cut - from));
        if (cut == std::string_view::npos) return pieces;
        from = cut + 1;
    }
}

}  // namespace fuzz
