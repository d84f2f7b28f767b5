// Arranges the play screen for the screen's shape: in portrait the header on top, the controls
// along the bottom and the board between them; in landscape the header and the controls in a
// column on the left and the board filling the rest, so it stays large on wide screens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace ball {

class PlayLayout : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> header, controls, boardArea;
    eng::Vec2 headerSize{1080, 500};  // canvas units
    eng::Vec2 controlsSize{1000, 330};
    // Held sideways (a phone in landscape) the column is narrower, leaving the board the width
    // of its height; 0: headerSize.x.
    float sidewaysHeaderWidth = 0;

    bool landscape() const { return landscape_; }

    void onStart() override { arrange(true); }
    void onUpdate() override;

private:
    void arrange(bool always);
    // The board's area laid out now and its tiles dressed, so the first frame shows the board
    // at its size rather than at none.
    void layOutBoard();
    bool landscape_ = false;
    float placedWidth_ = 0;
    bool boardLaidOut_ = false;
};

}  // namespace ball
