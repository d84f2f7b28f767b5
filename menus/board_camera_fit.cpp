// Camera fitting for the board.
#include "menus/board_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace menus {

float BoardCameraFit::sizeFor(int w, int h) const {
    if (w <= 0 || h <= 0) return minHalfHeight;
    return std::max(minHalfHeight, minHalfWidth * static_cast<float>(h) / static_cast<float>(w));
}

float BoardCameraFit::sizeFor(const eng::ScreenInfo& s) const {
    const float sw = std::clamp(s.safeArea.w, 1.f, static_cast<float>(std::max(1, s.width)));
    const float sh = std::clamp(s.safeArea.h, 1.f, static_cast<float>(std::max(1, s.height)));
    return sizeFor(static_cast<int>(sw), static_cast<int>(sh)) * static_cast<float>(s.height) / sh;
}

void BoardCameraFit::fit() {
    if (auto* camera = gameObject().get<eng::Camera>()) {
        const eng::ScreenInfo s = engine().screen();
        if (s.width <= 0 || s.height <= 0) return;
        const float size = sizeFor(s);
        camera->orthographicSize(size);
        // The world's centre on the safe area's centre (no move without insets).
        const float unitsPerPixel = 2 * size / static_cast<float>(s.height);
        const float dx = s.safeArea.x + s.safeArea.w / 2 - static_cast<float>(s.width) / 2;
        const float dy = s.safeArea.y + s.safeArea.h / 2 - static_cast<float>(s.height) / 2;
        const eng::Vec3 at = gameObject().localPosition();
        gameObject().localPosition({-dx * unitsPerPixel, -dy * unitsPerPixel, at.z});
        if (eng::GameObject* bg = background.get();
            bg && backgroundSize.x > 0 && backgroundSize.y > 0) {
            // Covers the view wherever the camera stands.
            const float height = 2 * size + 2 * std::abs(dy * unitsPerPixel);
            const float width = 2 * size * camera->aspect(s) + 2 * std::abs(dx * unitsPerPixel);
            const float cover = std::max(width / backgroundSize.x, height / backgroundSize.y);
            bg->localScale({cover, cover, 1});
        }
    }
}

}  // namespace menus
