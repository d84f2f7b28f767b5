// Keeps the whole board in view on any screen shape, inside the screen's safe area: in portrait
// the camera, with the world's origin on the safe area's centre, shows at least a given width
// and a given height of the world there; in landscape (with a column given) it puts the board's
// box as large as it fits right of the interface's left column and above the banner's room.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/platform/backend.h"
#include "engine/ui/canvas.h"

namespace menus {

class BoardCameraFit : public eng::Behaviour {
public:
    float minHalfWidth = 3.75f;  // world units either side of the centre
    float minHalfHeight = 6.7f;  // world units above and below the centre
    // A background picture of this world size, scaled to cover whatever the camera shows.
    eng::Ref<eng::GameObject> background;
    eng::Vec2 backgroundSize{9, 16};

    // Landscape: the interface canvas, the left column's width and the room along the bottom
    // (canvas units), and the world box to show (x, y its lower-left corner) with a margin.
    // No canvas or no column: the portrait fit on every shape.
    eng::Ref<eng::Canvas> canvas;
    float columnWidth = 0;
    float sidewaysColumnWidth = 0;  // the column's width held sideways; 0: columnWidth
    float bottomRoom = 0;
    eng::Rect box;
    // Held sideways the height is short: a tighter box, so the cells stay large enough to
    // grab. Empty: box.
    eng::Rect sidewaysBox;
    float margin = 0.1f;

    void onStart() override { fit(); }
    void onUpdate() override { fit(); }
    // The orthographic size for a screen of w by h pixels.
    float sizeFor(int w, int h) const;
    // Where the camera looks and its orthographic size, for a screen of w by h pixels.
    struct View {
        eng::Vec2 centre;
        float size = 0;
    };
    View viewFor(int w, int h) const;
    // The same on a screen whose safe area is smaller than the screen.
    View viewFor(const eng::ScreenInfo& screen) const;

private:
    void fit();
};

}  // namespace menus
