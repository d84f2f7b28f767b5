// Writes 32-bit pixels to a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/platform/sdl/vector_lib.h"

namespace eng::sdl {

// pixels: width * height values 0xAARRGGBB, rows top to bottom; written opaque.
bool writePng(const VectorLib& lib, const std::filesystem::path& file, std::vector<uint32_t> pixels,
              int width, int height);

}  // namespace eng::sdl
