// Luminance and contrast.
#include "tests/access/contrast.h"

#include <algorithm>
#include <cmath>

namespace a11y {

namespace {

// Only the low byte counts, so callers shift without masking: for 0x336699, rgb >> 8 is 0x3366 and
// 0x66 is used, about 0.133 linear.
double linear(uint32_t channel) {
    const double c = static_cast<double>(channel & 0xff) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(uint32_t rgb) {
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    // Larger over smaller makes the argument order irrelevant, and 0.05 keeps the divisor above
    // zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t over(eng::Color c, uint32_t under) {
    const float a = std::clamp(c.a, 0.f, 1.f);
    auto mix = [a](float top, uint32_t bottom) {
        const float v = top * 255.f * a + static_cast<float>(bottom & 0xff) * (1 - a);
        // Adding 0.5 rounds to nearest: half-opaque white over black gives 127.5, stored as 128.
        return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.f, 255.f));
    };
    return mix(c.r, under >> 16) << 16 | mix(c.g, under >> 8) << 8 | mix(c.b, under);
}

}  // namespace a11y
