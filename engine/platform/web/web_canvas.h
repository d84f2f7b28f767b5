// Drawing the draw list on the page's 2D canvas, and text metrics in the shipped font.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/text_cache.h"

namespace eng::web {

class Canvas final : public TextMetrics {
public:
    Canvas();
    // Widths come from the program's cache; the page is asked once per font, size and string.
    Vec2 measure(std::string_view text, float fontSize, bool bold) override;
    unsigned long version() const override { return faces_; }
    // Draws the list when it differs from the last one drawn, or art arrived since.
    void present(const DrawList& list);
    int framesDrawn() const { return framesDrawn_; }
    // Whether the last picture drawn had all its art (false while some is still loading).
    bool complete() const { return drawnOnce_ && complete_; }

private:
    // The number the page knows a string by (art names and text lines), told to it once.
    int name(const std::string& text);
    float lineHeight(bool bold);
    void text(const DrawCommand& c, int r, int g, int b, int a);
    // A hidden part's art rasterised ahead by the page, its texts measured and broken now.
    void prepare(const std::vector<DrawCommand>& commands);

    DrawList last_;
    unsigned long drawnSerial_ = 0;  // the serial of the list last drawn
    TextCache texts_;
    std::unordered_map<std::string, int> names_;
    std::vector<double> rows_;  // a text's lines for the page: name, width, name, width, ...
    float lineHeights_[2] = {0, 0};
    unsigned long faces_ = 0;  // counts the times new faces arrived
    bool drawnOnce_ = false;
    bool complete_ = false;
    int framesDrawn_ = 0;
};

}  // namespace eng::web
