// Relative luminance and contrast ratios of sRGB colours, as the web's accessibility guidelines
// define them, and a colour drawn with its opacity over a pixel.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace a11y {

// 0 for black, 1 for white; rgb is 0xRRGGBB.
double luminance(uint32_t rgb);
// From 1 (the same) to 21 (black on white).
double contrast(uint32_t a, uint32_t b);
// The colour c leaves on an opaque pixel under it (0xRRGGBB).
uint32_t over(eng::Color c, uint32_t under);

}  // namespace a11y
