// Whole-file reading and writing for the content tools.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tools {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& path);
// Makes the folders it needs, writes beside the target and renames over it (fileio), so a failed
// run leaves the old file whole and no temporary; false when any step fails.
bool WriteText(const std::filesystem::path& path, const std::string& text);

}  // namespace tools
