// Camera fitting for the board.
#include "menus/board_camera_fit.h"

#include <algorithm>

#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "menus/landscape_column.h"

namespace menus {

// Turns the screen's size and safe area into a camera centre and an orthographic size, which is
// half the height shown. Every frame fit asks viewFor for that view, then applies it to the camera
// and the background. viewFor takes its portrait size from sizeFor and works out the landscape one
// from the room left beside the column.
float BoardCameraFit::sizeFor(int w, int h) const {
    if (w <= 0 || h <= 0) return minHalfHeight;
    // With the default limits, 1080 by 2400 needs 3.75 * 2400 / 1080 = 8.33 for the width; 1080 by
    // 1920 needs only 6.67, so the height's 6.7 wins.
    return std::max(minHalfHeight, minHalfWidth * static_cast<float>(h) / static_cast<float>(w));
}

BoardCameraFit::View BoardCameraFit::viewFor(int w, int h) const {
    eng::ScreenInfo s;
    s.width = w;
    s.height = h;
    s.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    return viewFor(s);
}

BoardCameraFit::View BoardCameraFit::viewFor(const eng::ScreenInfo& s) const {
    const int w = s.width, h = s.height;
    if (w <= 0 || h <= 0) return {{0, 0}, minHalfHeight};
    const float sw = static_cast<float>(w), sh = static_cast<float>(h);
    // The safe area, within the screen (pixels, y up).
    const float x0 = std::clamp(s.safeArea.x, 0.f, sw), y0 = std::clamp(s.safeArea.y, 0.f, sh);
    // The far edges stay at least a pixel beyond the near ones, so an empty safe area can't cause
    // a division by zero.
    const float x1 = std::clamp(s.safeArea.x + s.safeArea.w, x0 + 1, std::max(sw, x0 + 1));
    const float y1 = std::clamp(s.safeArea.y + s.safeArea.h, y0 + 1, std::max(sh, y0 + 1));
    const eng::Canvas* ui = canvas.get();
    if (!ui || columnWidth <= 0 || !IsLandscape(w, h) || box.w <= 0 || box.h <= 0) {
        // The portrait fit in the safe area, the world's origin on its centre.
        const float size =
            sizeFor(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)) * sh / (y1 - y0);
        // The size covers the whole screen, not just the safe part: 6.7 for 1600 safe pixels of
        // 2000 becomes 8.375.
        const float unitsPerPixel = 2 * size / sh;
        return {
            {-((x0 + x1) / 2 - sw / 2) * unitsPerPixel, -((y0 + y1) / 2 - sh / 2) * unitsPerPixel},
            size};
    }
    const float scale = ui->computeScale(sw, sh);
    // The room in pixels, y up: right of the column (as wide again as the left inset, see
    // LandscapeColumn), above the banner, inside the safe area.
    const bool sideways = common::IsSideways(w, h);
    const float column = sidewaysColumnWidth > 0 && sideways ? sidewaysColumnWidth : columnWidth;
    const eng::Rect shown = sideways && sidewaysBox.w > 0 && sidewaysBox.h > 0 ? sidewaysBox : box;
    // The column and the bottom room each take at most half the safe area, so some room is left
    // for the board.
    const float left = x0 + std::min(column * scale, (x1 - x0) * 0.5f);
    const float bottom = y0 + std::min(bottomRoom * scale, (y1 - y0) * 0.5f);
    const float roomW = x1 - left, roomH = y1 - bottom;
    // Pixels per world unit; the smaller ratio fits both ways. A 6 by 6 box with margin 0.1 in
    // 1000 by 900 pixels gets 900 / 6.2, about 145.
    const float ppu = std::min(roomW / (shown.w + 2 * margin), roomH / (shown.h + 2 * margin));
    const eng::Vec2 boxCentre = shown.center();
    // The box's centre lands on the room's centre.
    const float dx = (left + roomW / 2 - sw / 2) / ppu, dy = (bottom + roomH / 2 - sh / 2) / ppu;
    return {{boxCentre.x - dx, boxCentre.y - dy}, sh / (2 * ppu)};
}

void BoardCameraFit::fit() {
    if (auto* camera = gameObject().get<eng::Camera>()) {
        const eng::ScreenInfo s = engine().screen();
        const View view = viewFor(s);
        camera->orthographicSize(view.size);
        const eng::Vec3 at = gameObject().localPosition();
        gameObject().localPosition({view.centre.x, view.centre.y, at.z});
        if (eng::GameObject* bg = background.get();
            bg && backgroundSize.x > 0 && backgroundSize.y > 0) {
            const float height = 2 * view.size, width = height * camera->aspect(s);
            // The larger ratio leaves no gap: a 9 by 16 picture behind a 16 by 9 view is scaled by
            // 16 / 9.
            const float cover = std::max(width / backgroundSize.x, height / backgroundSize.y);
            bg->localScale({cover, cover, 1});
            const eng::Vec3 b = bg->localPosition();
            bg->localPosition({view.centre.x, view.centre.y, b.z});
        }
    }
}

}  // namespace menus
