// What a scripted run did, frame by frame, in order: log lines, sounds played and preference
// keys written, as one normalised text to compare with a stored golden log.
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

    void mark(const std::string& what) { lines_.push_back("# " + what); }
    void note(const std::string& what) { lines_.push_back(what); }
    // Takes in what happened since the last look.
    void collect();
    std::string text() const;

private:
    Harness& h_;
    size_t logSeen_ = 0, soundSeen_ = 0;
    nlohmann::json prefs_;
    std::vector<std::string> lines_;
};

// Fails the test when actual differs from the stored log (writing actual to a temporary file
// the failure names); with PP_UPDATE_EXPECTED set it stores actual instead and skips.
void ExpectGoldenLog(const std::string& actual, const std::filesystem::path& expectedFile);

}  // namespace test
