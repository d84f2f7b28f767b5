// Lays a tall panel out in two columns while the window is held sideways and the panel is taller
// than the room it stands in (a dialog built for a tall screen on a phone in landscape), so its
// texts and controls keep their sizes instead of the whole panel being drawn smaller.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace common {

// On the panel. Its children anchored at its centre are its rows: the topmost (the title) stays
// on top across the panel (or atop the left column when that is still too tall); the rest, kept
// together where they overlap in height (buttons side by side), are split where the two columns
// come out the most even, the upper part on the left, the lower on the right, and the panel
// widens and shortens to hold them.
// Every other shape, and a panel that fits, keeps the builder's places.
class SidewaysColumns : public eng::Behaviour {
public:
    float margin = 10;  // canvas units kept free above and below the panel in its parent
    float gap = 240;    // between the columns, so their rows keep clear of the widened frame
    // The deepest the panel's frame above the title and below the last row stays in columns.
    static constexpr float kEdge = 60;

    void onStart() override { arrange(); }
    void onUpdate() override { arrange(); }
    bool inColumns() const { return columns_; }

private:
    struct Row {
        eng::Ref<eng::RectTransform> rect;
        eng::Vec2 position, size;
        float top() const { return position.y + size.y / 2; }
        float bottom() const { return position.y - size.y / 2; }
    };
    void arrange();
    void capture(eng::RectTransform& panel);
    void toColumns(eng::RectTransform& panel, eng::Vec2 room);
    void restore(eng::RectTransform& panel);
    std::vector<Row> rows_;  // the builder's places, top first
    eng::Vec2 size_;         // the panel's own
    eng::Vec2 space_;        // the room the columns were laid out for
    bool captured_ = false, tried_ = false, columns_ = false;
};

}  // namespace common
