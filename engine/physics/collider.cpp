// The 2D hit test.
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/scene.h"

namespace eng {

// Boxes are tested as upright world rectangles; rotation is not used. Sizes take the absolute
// scale, while the offset keeps its sign and so flips with a mirrored object: size 2, offset 1,
// scale -3 and position 10 give a width of 6 around 7, from 4 to 10.
Rect BoxCollider2D::worldBounds() const {
    const Vec3 s = gameObject().lossyScale();
    const Vec3 p = gameObject().position();
    const float w = size_.x * std::abs(s.x), h = size_.y * std::abs(s.y);
    const float cx = p.x + offset_.x * s.x, cy = p.y + offset_.y * s.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

std::vector<BoxCollider2D*> overlapPointAll(const Scene& scene, Vec2 point, int layerMask) {
    std::vector<BoxCollider2D*> hits;
    for (auto* c : scene.findObjectsOfType<BoxCollider2D>()) {
        // The mask holds one bit per layer, so layer 3 needs bit value 8.
        if (!c->enabled() || !(layerMask & (1 << c->gameObject().layer()))) continue;
        const Rect b = c->worldBounds();
        // Edges count as inside: a point on a shared edge hits both boxes.
        if (point.x >= b.x && point.x <= b.x + b.w && point.y >= b.y && point.y <= b.y + b.h)
            hits.push_back(c);
    }
    return hits;
}

BoxCollider2D* overlapPoint(const Scene& scene, Vec2 point, int layerMask) {
    auto hits = overlapPointAll(scene, point, layerMask);
    // When boxes overlap, the last one in scene order wins.
    return hits.empty() ? nullptr : hits.back();
}

}  // namespace eng
