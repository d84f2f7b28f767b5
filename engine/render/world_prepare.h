// Marks a world object whose pictures the backend gets ready while it is switched off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

// While its object is switched off, the renderer hands the backend (DrawList::prepare) the art
// of every picture below it, shown or not, and of `also`, at the sizes the main camera would
// draw them, once for each screen size and camera scale: showing the object, or pieces made
// under it later, then makes no new rasters in that frame.
class WorldPrepare : public Component {
public:
    struct Picture {
        std::string art;
        Vec2 size;  // world units at the object's own scale
    };
    std::vector<Picture> also;  // pictures not made yet (pieces a pool makes on demand)

    // The screen size and pixels per unit it was last prepared for; the renderer's own record.
    Vec2 preparedFor() const { return preparedFor_; }
    void preparedFor(Vec2 v) { preparedFor_ = v; }
    float preparedScale() const { return preparedScale_; }
    void preparedScale(float v) { preparedScale_ = v; }

private:
    Vec2 preparedFor_;
    float preparedScale_ = 0;
};

}  // namespace eng
