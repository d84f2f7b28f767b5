// Where the game's assets are: a flag, a source checkout around the program, or an install.
#pragma once

#include <filesystem>
#include <optional>

namespace app {

struct AssetFolder {
    std::filesystem::path path;
    // An installed copy (share/puzzlepair): read only, nothing of the game is written there.
    bool installed = false;
};

// The first of: the --assets flag; the install's folder relative to the program (so a package
// can be unpacked anywhere); an `assets` folder beside the program or above it (a build folder
// in a checkout); the install prefix the program was built for. Nothing when none holds
// settings.json.
std::optional<AssetFolder> findAssets(const std::filesystem::path& flag,
                                      const std::filesystem::path& program,
                                      const std::filesystem::path& fromProgram,
                                      const std::filesystem::path& prefixFolder);

// The running program's own file (/proc/self/exe), else argv[0].
std::filesystem::path programFile(const char* argv0);

}  // namespace app
