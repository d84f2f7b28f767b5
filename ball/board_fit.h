// Scales the board to the largest size that fits the area around it, so the board's own units
// stay the same on every screen shape (tiles, thresholds and speeds are in those units).
#pragma once

#include "engine/core/component.h"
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

    // The scale for an area of that size.
    float scaleFor(eng::Vec2 areaSize) const;

    void onStart() override { fit(); }
    void onUpdate() override { fit(); }

private:
    void fit();
};

}  // namespace ball
