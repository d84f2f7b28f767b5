// Camera fitting for the board.
#include "menus/board_camera_fit.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace menus {

// Each frame sets the camera's half height so that both minimum extents fit, then scales the
// background to cover that view.
float BoardCameraFit::sizeFor(int w, int h) const {
    if (w <= 0 || h <= 0) return minHalfHeight;
    // On a 1080 by 2400 screen the width decides: 3.75 * 2400 / 1080 is about 8.33, above 6.7.
    return std::max(minHalfHeight, minHalfWidth * static_cast<float>(h) / static_cast<float>(w));
}

void BoardCameraFit::fit() {
    if (auto* camera = gameObject().get<eng::Camera>()) {
        const eng::ScreenInfo s = engine().screen();
        const float size = sizeFor(s.width, s.height);
        camera->orthographicSize(size);
        if (eng::GameObject* bg = background.get();
            bg && backgroundSize.x > 0 && backgroundSize.y > 0) {
            const float height = 2 * size, width = height * camera->aspect(s);
            // The larger ratio covers both directions and keeps the picture's proportions.
            const float cover = std::max(width / backgroundSize.x, height / backgroundSize.y);
            bg->localScale({cover, cover, 1});
        }
    }
}

}  // namespace menus
