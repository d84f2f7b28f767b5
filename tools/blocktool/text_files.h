// Whole-file reading and writing for the content tools.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace blocktool {

std::optional<std::string> ReadText(const std::filesystem::path& path);
bool WriteText(const std::filesystem::path& path, const std::string& text);

}  // namespace blocktool
