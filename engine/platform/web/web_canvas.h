// Drawing the draw list on the page's 2D canvas, and text metrics in the shipped font.
#pragma once

#include <string_view>

#include "engine/platform/backend.h"

namespace eng::web {

class Canvas final : public TextMetrics {
public:
    Canvas();
    Vec2 measure(std::string_view text, float fontSize, bool bold) override;
    // Draws the list when it differs from the last one drawn, or art arrived since.
    void present(const DrawList& list);
    int framesDrawn() const { return framesDrawn_; }
    // Whether the last picture drawn had all its art (false while some is still loading).
    bool complete() const { return drawnOnce_ && complete_; }

private:
    DrawList last_;
    bool drawnOnce_ = false;
    bool complete_ = false;
    int framesDrawn_ = 0;
};

}  // namespace eng::web
