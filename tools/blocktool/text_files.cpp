// Whole-file reading and writing for the content tools.
#include "tools/blocktool/text_files.h"

#include <fstream>
#include <sstream>

namespace blocktool {

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    // Written beside the target and renamed over it, so a failed run leaves the old file whole.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace blocktool
