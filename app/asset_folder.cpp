// Finding the assets folder of a checkout or of an installed game.
#include "app/asset_folder.h"

#include <system_error>

namespace app {

namespace {

bool holdsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "settings.json", ec);
}

}  // namespace

std::optional<AssetFolder> findAssets(const std::filesystem::path& flag,
                                      const std::filesystem::path& program,
                                      const std::filesystem::path& fromProgram,
                                      const std::filesystem::path& prefixFolder) {
    // The flag wins even when the folder is wrong: its own errors say so later.
    if (!flag.empty()) return AssetFolder{flag, false};
    const std::filesystem::path bin = program.parent_path();
    // An install's own folder first, so an installed copy never picks up a checkout around it.
    if (!fromProgram.empty() && holdsAssets(bin / fromProgram))
        return AssetFolder{(bin / fromProgram).lexically_normal(), true};
    for (auto dir = bin; !dir.empty(); dir = dir.parent_path()) {
        if (holdsAssets(dir / "assets")) return AssetFolder{dir / "assets", false};
        if (dir == dir.root_path()) break;
    }
    if (!prefixFolder.empty() && holdsAssets(prefixFolder)) return AssetFolder{prefixFolder, true};
    return std::nullopt;
}

std::filesystem::path programFile(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) return exe;
    exe = std::filesystem::absolute(argv0, ec);
    return ec ? std::filesystem::path(argv0) : exe;
}

}  // namespace app
