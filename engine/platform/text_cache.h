// Text widths and line breaks kept on the program's side for a backend that measures in a page
// (the browser), as the desktop keeps them: each width is asked of the page once per font, size
// and string, and each text's lines are broken once per box width, so a frame that lays out and
// draws the same texts asks the page nothing.
#pragma once

#include <cstdint>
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
        fonts_.clear();
        entries_ = 0;
    }

private:
    // Looked up by a string_view, so a frame's look-ups allocate nothing.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using Table = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;
    struct Font {
        Table<double> widths;
        std::unordered_map<uint32_t, Table<std::vector<Row>>> layouts;  // by wrap width's bits
    };
    Font& font(float fontSize, bool bold);
    void bound();

    Measure measure_;
    std::unordered_map<uint64_t, Font> fonts_;  // by font size's bits and boldness
    size_t entries_ = 0;
};

}  // namespace eng
