// Whole-file reading and writing for the content tools.
#include "tools/text_files/text_files.h"

#include <fstream>
#include <sstream>

#include "fileio/replace_file.h"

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
    // A deterministic tool reruns after a crash, so it skips the sync to disk.
    return fileio::ReplaceFile(path, {text}, {".tmp", false}).ok;
}

}  // namespace tools
