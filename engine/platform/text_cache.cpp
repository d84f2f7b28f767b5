// Text widths and line breaks on the program's side.
#include "engine/platform/text_cache.h"

#include <cstring>

namespace eng {

namespace {
// A screen's texts stay far below this; texts that change (counters, timers) would otherwise
// grow the tables without end.
constexpr size_t kMaxEntries = 4000;
}  // namespace

std::string TextCache::key(std::string_view text, float fontSize, bool bold, float wrapWidth) {
    std::string k(sizeof fontSize + sizeof wrapWidth + 1, '\0');
    std::memcpy(k.data(), &fontSize, sizeof fontSize);
    std::memcpy(k.data() + sizeof fontSize, &wrapWidth, sizeof wrapWidth);
    k[sizeof fontSize + sizeof wrapWidth] = bold ? 'b' : 'r';
    k.append(text);
    return k;
}

double TextCache::width(std::string_view text, float fontSize, bool bold) {
    if (text.empty()) return 0;
    std::string k = key(text, fontSize, bold, 0);
    if (auto it = widths_.find(k); it != widths_.end()) return it->second;
    if (widths_.size() >= kMaxEntries) widths_.clear();
    const double w = measure_(text, fontSize, bold);
    widths_.emplace(std::move(k), w);
    return w;
}

const std::vector<TextCache::Row>& TextCache::lines(std::string_view text, float fontSize,
                                                    bool bold, float wrapWidth) {
    if (!(wrapWidth > 0)) wrapWidth = 0;
    std::string k = key(text, fontSize, bold, wrapWidth);
    if (auto it = layouts_.find(k); it != layouts_.end()) return it->second;
    if (layouts_.size() >= kMaxEntries) layouts_.clear();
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
        const double w = width(line, fontSize, bold);
        rows.push_back({std::move(line), w});
    }
    return layouts_.emplace(std::move(k), std::move(rows)).first->second;
}

}  // namespace eng
