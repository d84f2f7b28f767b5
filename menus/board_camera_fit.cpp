// Camera fitting for the board.
#include "menus/board_camera_fit.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "menus/landscape_column.h"

namespace menus {

float BoardCameraFit::sizeFor(int w, int h) const {
    if (w <= 0 || h <= 0) return minHalfHeight;
    return std::max(minHalfHeight, minHalfWidth * static_cast<float>(h) / static_cast<float>(w));
}

BoardCameraFit::View BoardCameraFit::viewFor(int w, int h) const {
    const eng::Canvas* ui = canvas.get();
    if (!ui || columnWidth <= 0 || !IsLandscape(w, h) || box.w <= 0 || box.h <= 0)
        return {{0, 0}, sizeFor(w, h)};
    const float sw = static_cast<float>(w), sh = static_cast<float>(h);
    const float scale = ui->computeScale(sw, sh);
    // The room in pixels, y up: right of the column, above the banner.
    const float left = std::min(columnWidth * scale, sw * 0.5f);
    const float bottom = std::min(bottomRoom * scale, sh * 0.5f);
    const float roomW = sw - left, roomH = sh - bottom;
    const float ppu =
        std::min(roomW / (box.w + 2 * margin), roomH / (box.h + 2 * margin));
    const eng::Vec2 boxCentre = box.center();
    // The box's centre lands on the room's centre.
    const float dx = (left + roomW / 2 - sw / 2) / ppu, dy = (bottom + roomH / 2 - sh / 2) / ppu;
    return {{boxCentre.x - dx, boxCentre.y - dy}, sh / (2 * ppu)};
}

void BoardCameraFit::fit() {
    if (auto* camera = gameObject().get<eng::Camera>()) {
        const eng::ScreenInfo s = engine().screen();
        const View view = viewFor(s.width, s.height);
        camera->orthographicSize(view.size);
        const eng::Vec3 at = gameObject().localPosition();
        gameObject().localPosition({view.centre.x, view.centre.y, at.z});
        if (eng::GameObject* bg = background.get();
            bg && backgroundSize.x > 0 && backgroundSize.y > 0) {
            const float height = 2 * view.size, width = height * camera->aspect(s);
            const float cover = std::max(width / backgroundSize.x, height / backgroundSize.y);
            bg->localScale({cover, cover, 1});
            const eng::Vec3 b = bg->localPosition();
            bg->localPosition({view.centre.x, view.centre.y, b.z});
        }
    }
}

}  // namespace menus
