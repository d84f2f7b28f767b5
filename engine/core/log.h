// The log sink: every diagnostic line of the game goes here; tests read the lines back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    void info(std::string text) { write(Level::Info, std::move(text)); }
    void warning(std::string text) { write(Level::Warning, std::move(text)); }
    void error(std::string text) { write(Level::Error, std::move(text)); }
    void write(Level level, std::string text);

    // Keeps the most recent lines in memory (tests and the --log flag read them).
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

    // Extra sinks see every line as it is written (stderr, a log file).
    void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
    void keepLines(size_t max) { maxLines_ = max; }

private:
    std::vector<Line> lines_;
    std::vector<Sink> sinks_;
    size_t maxLines_ = 100000;
};

const char* levelName(Log::Level level);

}  // namespace eng
