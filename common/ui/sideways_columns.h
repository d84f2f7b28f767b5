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
// on top across the panel; the rest, kept together where they overlap in height (a caption and
// its switch side by side), are split where the two columns come out the most even, the upper
// part on the left, the lower on the right, and the panel widens and shortens to hold them.
// Every other shape, and a panel that fits, keeps the builder's places.
class SidewaysColumns : public eng::Behaviour {
public:
    float margin = 10;      // canvas units kept free above and below the panel in its parent
    float maxWidth = 1860;  // the widest the panel may grow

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
    void toColumns(eng::RectTransform& panel);
    void restore(eng::RectTransform& panel);
    std::vector<Row> rows_;  // the builder's places, top first
    eng::Vec2 size_;         // the panel's own
    bool captured_ = false, columns_ = false;
};

}  // namespace common
