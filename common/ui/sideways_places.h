// Elements that take other places while the window is held sideways (a phone in landscape, where
// the canvas turns its reference) and the places their builder gave them otherwise.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace common {

// Whether a window of this size is held sideways, as the canvas judges it.
bool IsSideways(int width, int height);

class SidewaysPlaces : public eng::Behaviour {
public:
    struct Place {
        eng::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
        eng::Vec2 position, size;
    };
    // A place at one anchor point, position giving the element's centre.
    static Place at(eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
        return {anchor, anchor, {0.5f, 0.5f}, position, size};
    }
    // r goes to sideways while the window is held sideways; its present place is kept for the
    // other shapes.
    void add(eng::RectTransform& r, const Place& sideways);
    // Called when the window turns, true for sideways, and once when this starts: for what a
    // place alone does not change (a text that wraps held sideways).
    std::function<void(bool sideways)> onTurn;

    bool sideways() const { return sideways_; }
    void onStart() override { arrange(true); }
    // Switched on again after the window turned (a pooled card): in its place before it shows.
    void onEnable() override { arrange(false); }
    void onUpdate() override { arrange(false); }

private:
    struct Entry {
        eng::Ref<eng::RectTransform> rect;
        Place other, sideways;
    };
    // Only when the shape turns, so what moves on its own (a slide, a pulse) is left alone.
    void arrange(bool always);
    std::vector<Entry> entries_;
    bool sideways_ = false;
};

}  // namespace common
