// Box colliders and the 2D hit test at a point.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace eng {

class Scene;

class BoxCollider2D : public Behaviour {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size), offset_(offset) {}
    Vec2 size() const { return size_; }
    void size(Vec2 s) { size_ = s; }
    Vec2 offset() const { return offset_; }
    void offset(Vec2 o) { offset_ = o; }
    // The box in world units, scaled with its object.
    Rect worldBounds() const;

    // The object this hit area stands for when that is not its own (a piece, for the hit areas
    // of its cells), so a hit finds it whatever the tree between them; empty: its own object.
    Ref<GameObject> body;

private:
    Vec2 size_{1, 1};
    Vec2 offset_{};
};

// Every layer in the mask: bit n stands for layer n.
constexpr int kAllLayers = ~0;

// The enabled colliders of active objects whose box holds the point, in tree order.
std::vector<BoxCollider2D*> overlapPointAll(const Scene& scene, Vec2 point,
                                            int layerMask = kAllLayers);
// The last of them in tree order (the one drawn on top), or null.
BoxCollider2D* overlapPoint(const Scene& scene, Vec2 point, int layerMask = kAllLayers);

}  // namespace eng
