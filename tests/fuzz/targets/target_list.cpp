// The list of fuzz targets and the file reader their seeds use.
#include <fstream>
#include <sstream>

#include "tests/fuzz/targets.h"

namespace fuzz {

const std::vector<Target>& targets() {
    static const std::vector<Target> list = {
        {"block_level", blockLevel, blockLevelSeeds},
        {"pack_file", packFile, packFileSeeds},
        {"input_script", inputScript, inputScriptSeeds},
        {"settings_file", settingsFile, settingsFileSeeds},
        {"flags", flags, flagsSeeds},
        {"ball_level", ballLevel, ballLevelSeeds},
    };
    return list;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace fuzz
