// Text widths and line breaks on the program's side.
#include "engine/platform/text_cache.h"

#include <cstring>

namespace eng {

namespace {
// A screen's texts stay far below this; texts that change (counters, timers) would otherwise
// grow the tables without end.
constexpr size_t kMaxEntries = 4000;
}  // namespace

// The size's 32 bits move up by one and boldness takes bit 0, hence the 64-bit key: 16 px is
// 0x41800000, so its bold key is 0x83000001. Sizes match only when their bits do.
TextCache::Font& TextCache::font(float fontSize, bool bold) {
    uint32_t bits = 0;
    std::memcpy(&bits, &fontSize, sizeof bits);
    return fonts_[(static_cast<uint64_t>(bits) << 1) | (bold ? 1 : 0)];
}

// Called before each insertion, counting widths and layouts together. The 4000th call empties
// everything, which invalidates references to tables and rows obtained earlier.
void TextCache::bound() {
    if (++entries_ < kMaxEntries) return;
    fonts_.clear();
    entries_ = 0;
}

double TextCache::width(std::string_view text, float fontSize, bool bold) {
    if (text.empty()) return 0;
    Table<double>& widths = font(fontSize, bold).widths;
    if (auto it = widths.find(text); it != widths.end()) return it->second;
    const double w = measure_(text, fontSize, bold);
    bound();
    // Looked up again: bound() may have emptied the tables.
    font(fontSize, bold).widths.emplace(std::string(text), w);
    return w;
}

// The returned reference lasts until the tables are next emptied, which a later width() or lines()
// call may do.
const std::vector<TextCache::Row>& TextCache::lines(std::string_view text, float fontSize,
                                                    bool bold, float wrapWidth) {
    // Negative widths, NaN and negative zero all become plain 0, so they share one key meaning no
    // wrap.
    if (!(wrapWidth > 0)) wrapWidth = 0;
    uint32_t wrapBits = 0;
    std::memcpy(&wrapBits, &wrapWidth, sizeof wrapBits);
    {
        // Scoped to this block because the width() calls below may empty the tables and leave it
        // dangling.
        Table<std::vector<Row>>& layouts = font(fontSize, bold).layouts[wrapBits];
        if (auto it = layouts.find(text); it != layouts.end()) return it->second;
    }
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        const std::string_view para = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (wrapWidth == 0) {
            out.emplace_back(para);
        } else {
            std::string line;
            size_t at = 0;
            for (bool first = true;; first = false) {
                const size_t space = para.find(' ', at);
                const std::string_view word = para.substr(
                    at, space == std::string_view::npos ? std::string_view::npos : space - at);
                std::string candidate = first ? std::string(word) : line + " " + std::string(word);
                // A row's first word is taken without measuring. If "aa bb" fits and "aa bb cc"
                // does not, the rows are "aa bb" and "cc".
                if (!line.empty() && width(candidate, fontSize, bold) > wrapWidth) {
                    out.push_back(std::move(line));
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                if (space == std::string_view::npos) break;
                at = space + 1;
            }
            out.push_back(std::move(line));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::vector<Row> rows;
    rows.reserve(out.size());
    for (std::string& line : out) {
        // Measured before the move on the next line empties the string.
        const double w = width(line, fontSize, bold);
        rows.push_back({std::move(line), w});
    }
    // Has to come before the insertion, or it could clear the rows about to be returned.
    bound();
    return font(fontSize, bold)
        .layouts[wrapBits]
        .emplace(std::string(text), std::move(rows))
        .first->second;
}

}  // namespace eng
