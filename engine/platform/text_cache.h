// Text widths and line breaks kept on the program's side for a backend that measures in a page
// (the browser), as the desktop keeps them: each width is asked of the page once per font, size
// and string, and each text's lines are broken once per box width, so a frame that lays out and
// draws the same texts asks the page nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class TextCache {
public:
    // The page's width of one line of text in pixels, at a font size in pixels.
    using Measure = std::function<double(std::string_view text, float fontSize, bool bold)>;
    explicit TextCache(Measure measure) : measure_(std::move(measure)) {}

    double width(std::string_view text, float fontSize, bool bold);

    struct Row {
        std::string text;
        double width = 0;
    };
    // Explicit newlines, then (with a wrap width over 0) a greedy word wrap at spaces; a word
    // wider than the box keeps its own line. Empty rows stay, as they take a line's height.
    const std::vector<Row>& lines(std::string_view text, float fontSize, bool bold,
                                  float wrapWidth);

    // Forgets every width and line break (the page's faces changed).
    void clear() {
        widths_.clear();
        layouts_.clear();
    }

private:
    static std::string key(std::string_view text, float fontSize, bool bold, float wrapWidth);

    Measure measure_;
    std::unordered_map<std::string, double> widths_;
    std::unordered_map<std::string, std::vector<Row>> layouts_;
};

}  // namespace eng
