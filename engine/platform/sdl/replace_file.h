// Writing a cache file so that a reader never sees half of it: to a temporary file beside it,
// then renamed over it.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace eng::sdl {

// The parts in order; serial tells apart the temporary files of one process (with its id, two
// running games never write into one). False, and no file left over, when it cannot be written.
bool replaceFile(const std::filesystem::path& file, std::initializer_list<std::string_view> parts,
                 unsigned serial);

}  // namespace eng::sdl
