// The log sink's bookkeeping.
#include "engine/core/log.h"

namespace eng {

// Passes each line to the sinks, then stores it, first dropping the oldest half when full: with
// maxLines_ at 1000, the next write erases 500 and leaves 501.
void Log::write(Level level, std::string text) {
    Line line{level, std::move(text)};
    for (auto& sink : sinks_) sink(line);
    if (lines_.size() >= maxLines_) lines_.erase(lines_.begin(), lines_.begin() + maxLines_ / 2);
    lines_.push_back(std::move(line));
}

// Searches only the lines still stored, and case matters.
bool Log::contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

const char* levelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "info";
}

}  // namespace eng
