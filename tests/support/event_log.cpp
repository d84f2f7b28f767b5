// Event logs of scripted scene runs.
#include "tests/support/event_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/prefs/preference_store.h"

namespace test {

namespace {

// A protected entry: its key is a hash, 64 hex digits.
bool HashedKey(const std::string& key) {
    // Uppercase hex digits don't count, and a 64-character key with one other character is treated
    // as a plain key.
    return key.size() == 64 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Enciphered values take a fresh nonce on every write, so only the fact of the write is stable.
std::string Shown(const std::string& key, const nlohmann::json& value) {
    if (HashedKey(key) && value.is_string()) return "<sealed>";
    return value.dump();
}

}  // namespace

// Drains three sources in a fixed order: log lines, sounds, then preferences. The order between a
// sound and a log line from the same call is therefore lost; call this every frame where that
// matters. Preferences are compared with the last snapshot, so a key written twice between calls
// shows only its final value, and one rewritten with an equal value shows nothing.
void EventLog::collect() {
    const size_t first = lines_.size();
    const auto& log = h_.log.lines();
    for (; logSeen_ < log.size(); ++logSeen_)
        lines_.push_back(std::string("log ") + eng::levelName(log[logSeen_].level) + ": " +
                         log[logSeen_].text);
    const auto sounds = h_.soundsPlayed();
    for (; soundSeen_ < sounds.size(); ++soundSeen_)
        lines_.push_back("sound " + sounds[soundSeen_]);
    const nlohmann::json now = h_.prefs->toJson();
    // contains is asked first because operator[] would insert a null entry for a missing key.
    for (auto& [key, value] : now.items())
        if (!prefs_.contains(key) || prefs_[key] != value)
            lines_.push_back("key " + key + " = " + Shown(key, value));
    for (auto& [key, value] : prefs_.items())
        if (!now.contains(key)) lines_.push_back("key " + key + " deleted");
    // Replaced only now, since both loops above need the old snapshot.
    prefs_ = now;
    if (!stamp_) return;
    std::ostringstream frame;
    frame << 'f' << h_.engine->time().frameCount() << ' ';
    // Only this call's lines get the prefix: with 5 lines before and 3 new ones, indexes 5 to 7.
    // Marks and notes stay unstamped.
    for (size_t i = first; i < lines_.size(); ++i) lines_[i].insert(0, frame.str());
}

std::string EventLog::text() const {
    std::ostringstream out;
    for (auto& l : lines_) out << l << "\n";
    return out.str();
}

void EventLog::expectMatches(const std::filesystem::path& relative) const {
    const std::filesystem::path expectedFile = Harness::sourceDir() / relative;
    const std::string actual = text();
    // Any value turns this on, even an empty one. The skip returns from this function only, so the
    // calling test body carries on.
    if (std::getenv("PP_UPDATE_EXPECTED")) {
        std::ofstream(expectedFile) << actual;
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    std::ifstream in(expectedFile);
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() != actual) {
        const auto actualFile =
            std::filesystem::temp_directory_path() / (relative.stem().string() + ".actual.log");
        std::ofstream(actualFile) << actual;
        ADD_FAILURE() << "the event log differs from " << expectedFile << "; the actual log is in "
                      << actualFile << " (run with PP_UPDATE_EXPECTED=1 to store it)";
    }
}

}  // namespace test
