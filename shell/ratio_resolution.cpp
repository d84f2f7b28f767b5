// Screen ratio and screen classes.
#include "shell/ratio_resolution.h"

#include <algorithm>
#include <cmath>

namespace shell {

// Turns a screen size into a ratio of at least 1 and sorts it into a class; a zero side gives 1,
// which counts as Tablet.
float RatioResolution::GetResolution(const eng::ScreenInfo& screen) {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float shortSide = std::min(w, h);
    return shortSide > 0 ? std::max(w, h) / shortSide : 1.f;
}

RatioResolution::ScreenClass RatioResolution::ClassOf(float r) {
    if (r > 2.0f) return ScreenClass::Large2;
    // Larger ratios have already returned, so only 2.0 itself matches here.
    if (static_cast<int>(std::floor(r)) == 2) return ScreenClass::Equal2;
    if (r <= 1.5f) return ScreenClass::Tablet;
    return ScreenClass::Normal;
}

}  // namespace shell
