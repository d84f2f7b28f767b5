// The screen's shape: its long side over its short side (the same in portrait and landscape),
// and the screen classes that layouts choose their values by.
#pragma once

#include "engine/core/engine.h"

namespace shell {

class RatioResolution {
public:
    enum class ScreenClass { Large2, Equal2, Tablet, Normal };

    static float GetResolution(const eng::Engine& engine) { return GetResolution(engine.screen()); }
    static float GetResolution(const eng::ScreenInfo& screen);
    // Tested in this order: above 2, exactly 2 (its whole part is 2), up to 1.5, the rest.
    static ScreenClass ClassOf(float ratio);
};

}  // namespace shell
