// Writes 32-bit pixels to a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace eng::sdl {

// pixels: width * height values 0xAARRGGBB, rows top to bottom; written opaque.
bool writePng(const std::filesystem::path& file, std::vector<uint32_t> pixels, int width,
              int height);

}  // namespace eng::sdl
