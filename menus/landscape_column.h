// Puts a screen into a column along the left edge while the window is wider than high, and
// back over the whole window when it is not: the game screen's header and boosters then stand
// beside the board instead of above and below it.
#pragma once

#include "engine/core/component.h"

namespace menus {

// Whether a window of this size is laid out in landscape.
inline bool IsLandscape(int width, int height) { return width > height; }

class LandscapeColumn : public eng::Behaviour {
public:
    float width = 880;        // canvas units, in landscape
    float sidewaysWidth = 0;  // held sideways (a phone in landscape); 0: width

    bool landscape() const { return landscape_; }

    void onStart() override { arrange(true); }
    void onUpdate() override { arrange(false); }

private:
    // Only when the shape turns, so a screen's slide in or out is left alone.
    void arrange(bool always);
    bool landscape_ = false;
    float placedWidth_ = 0;
};

}  // namespace menus
