// Keeps the whole board in view on any screen shape: the camera shows at least a given width
// and a given height of the world.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace menus {

class BoardCameraFit : public eng::Behaviour {
public:
    float minHalfWidth = 3.75f;  // world units either side of the centre
    float minHalfHeight = 6.7f;  // world units above and below the centre
    // A background picture of this world size, scaled to cover whatever the camera shows.
    eng::Ref<eng::GameObject> background;
    eng::Vec2 backgroundSize{9, 16};

    void onStart() override { fit(); }
    void onUpdate() override { fit(); }
    // The orthographic size for a screen of w by h pixels.
    float sizeFor(int w, int h) const;

private:
    void fit();
};

}  // namespace menus
