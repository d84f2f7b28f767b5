// Scales the board to the largest size that fits the area around it, so the board's own units
// stay the same on every screen shape (tiles, thresholds and speeds are in those units).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace ball {

// Board units: the board rectangle is this wide and high whatever the level's size, on every
// screen; a cell is kBoardSide / size wide.
inline constexpr float kBoardSide = 1000;

class BoardFit : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> area;       // the space the board may fill, as last laid out
    eng::Vec2 size{kBoardSide, kBoardSide};  // the board with its frame, board units
    float margin = 40;                       // kept free around it, area units
    // Held sideways (a phone in landscape, short of height): the board with a slimmer frame
    // and margin, so its tiles stay large enough to grab. Zero: size and margin.
    eng::Vec2 sidewaysSize{0, 0};
    float sidewaysMargin = 0;
    // The frame shown on other shapes and the slimmer one shown held sideways; either may be
    // missing.
    eng::Ref<eng::GameObject> frame, sidewaysFrame;

    // The scale for an area of that size (not held sideways).
    float scaleFor(eng::Vec2 areaSize) const;

    void onStart() override { fit(); }
    void onUpdate() override { fit(); }

private:
    void fit();
    static float scaleFor(eng::Vec2 areaSize, eng::Vec2 board, float margin);
};

}  // namespace ball
