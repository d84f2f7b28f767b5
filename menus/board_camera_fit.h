// Keeps the whole board in view on any screen shape: the camera shows at least a given width
// and a given height of the world inside the screen's safe area, centred on it, so the board
// keeps its place between the controls that the safe area pulls in from the edges.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/platform/backend.h"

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
    // The same with only the safe area's part of the screen for the board.
    float sizeFor(const eng::ScreenInfo& screen) const;

private:
    void fit();
};

}  // namespace menus
