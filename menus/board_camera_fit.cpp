// Camera fitting for the board.
#include "menus/board_camera_fit.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

float BoardCameraFit::sizeFor(int w, int h) const {
    if (w <= 0 || h <= 0) return minHalfHeight;
    return std::max(minHalfHeight, minHalfWidth * static_cast<float>(h) / static_cast<float>(w));
}

void BoardCameraFit::fit() {
    if (auto* camera = gameObject().get<eng::Camera>()) {
        const eng::ScreenInfo s = engine().screen();
        camera->orthographicSize(sizeFor(s.width, s.height));
    }
}
