// What a scripted scene run did, frame by frame, as lines: log lines, sounds played and
// preference keys written or deleted since the last look (enciphered protected values as
// <sealed>), with marks and notes of the test's own.
// Scenario tests compare the text with a stored expected log.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace test {

class EventLog {
public:
    explicit EventLog(Harness& h) : h_(h), prefs_(nlohmann::json::object()) {}

    // Each line collected from now on starts with the frame it was seen in ("f123 "), for runs
    // compared with each other rather than with a stored log.
    void stampFrames(bool on) { stamp_ = on; }
    void mark(const std::string& what) { lines_.push_back("# " + what); }
    void note(const std::string& what) { lines_.push_back(what); }
    // Takes in what happened since the last call.
    void collect();
    std::string text() const;

    // Compares the text with the stored file (relative to the source folder); on a difference
    // the actual log goes to a temporary file the failure names. PP_UPDATE_EXPECTED=1 stores it.
    void expectMatches(const std::filesystem::path& expectedFile) const;

private:
    Harness& h_;
    size_t logSeen_ = 0, soundSeen_ = 0;
    nlohmann::json prefs_;
    std::vector<std::string> lines_;
    bool stamp_ = false;
};

}  // namespace test
