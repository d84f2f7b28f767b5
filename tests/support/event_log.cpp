// The normalised event log of a scripted run and its comparison with the stored one.
#include "tests/support/event_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

void EventLog::collect() {
    const auto& log = h_.log.lines();
    for (; logSeen_ < log.size(); ++logSeen_)
        lines_.push_back(std::string("log ") + eng::levelName(log[logSeen_].level) + ": " +
                         log[logSeen_].text);
    const auto sounds = h_.soundsPlayed();
    for (; soundSeen_ < sounds.size(); ++soundSeen_)
        lines_.push_back("sound " + sounds[soundSeen_]);
    const nlohmann::json now = h_.prefs->toJson();
    for (auto& [key, value] : now.items())
        if (!prefs_.contains(key) || prefs_[key] != value)
            lines_.push_back("key " + key + " = " + value.dump());
    for (auto& [key, value] : prefs_.items())
        if (!now.contains(key)) lines_.push_back("key " + key + " deleted");
    prefs_ = now;
}

std::string EventLog::text() const {
    std::ostringstream out;
    for (auto& l : lines_) out << l << "\n";
    return out.str();
}

void ExpectGoldenLog(const std::string& actual, const std::filesystem::path& expectedFile) {
    if (std::getenv("PP_UPDATE_EXPECTED")) {
        std::ofstream(expectedFile) << actual;
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    std::ifstream in(expectedFile);
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual) return;
    const auto actualFile =
        std::filesystem::temp_directory_path() / (expectedFile.stem().string() + ".actual.log");
    std::ofstream(actualFile) << actual;
    ADD_FAILURE() << "the event log differs from " << expectedFile << "; the actual log is in "
                  << actualFile << " (run with PP_UPDATE_EXPECTED=1 to store it)";
}

}  // namespace test
