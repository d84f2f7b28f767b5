// Whole-file reading and writing for the content tools.
#include "tools/text_files/text_files.h"

#include <fstream>
#include <sstream>

namespace tools {

// Moves whole files as unchanged bytes, in binary mode both ways; writing goes through a temporary
// file that replaces the target only once complete.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // Flushing here brings out write errors, such as a full disk, before the rename; the
        // destructor would hide them.
        if (!(out << text) || !out.flush()) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace tools
