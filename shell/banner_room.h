// The room every scene keeps free along the bottom of the screen for the banner.
#pragma once

#include "engine/ads/ads.h"

namespace shell {

// The height of the banner both games show, in reference units of a 1080-wide canvas.
inline constexpr float kBannerRoom = eng::ads::BannerHeight(eng::ads::AdSize::Banner);

}  // namespace shell
