// Screen and world conversions.
#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace eng {

// On an 800 x 600 screen with size 5, 600 / 10 gives 60 pixels per unit; with the camera at the
// origin, pixel (700, 300) becomes (300 / 60, 0 / 60) = (5, 0).
Vec3 Camera::screenToWorld(Vec2 s, const ScreenInfo& info) const {
    const float ppu = pixelsPerUnit(info);
    const Vec3 c = gameObject().position();
    return {c.x + (s.x - static_cast<float>(info.width) / 2) / ppu,
            c.y + (s.y - static_cast<float>(info.height) / 2) / ppu, 0};
}

// Reverses screenToWorld() with the same scale; the point's z is dropped.
Vec2 Camera::worldToScreen(Vec3 w, const ScreenInfo& info) const {
    const float ppu = pixelsPerUnit(info);
    const Vec3 c = gameObject().position();
    return {(w.x - c.x) * ppu + static_cast<float>(info.width) / 2,
            (w.y - c.y) * ppu + static_cast<float>(info.height) / 2};
}

Vec3 Camera::screenToWorld(Vec2 s) const { return screenToWorld(s, engine().screen()); }

}  // namespace eng
