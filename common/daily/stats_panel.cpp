// The statistics panel: one gathering per opening, logged as one line.
#include "common/daily/stats_panel.h"

#include "common/daily/daily_panel.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace common::daily {

// Fills a fixed set of text fields from a snapshot that the gather callback returns. Open asks for
// it once, StatLines turns it into pairs of caption and value, and the same pairs feed both the
// labels and the log line. Values are matched to the fields by position, so the order in StatLines
// must agree with the scene's.
std::array<std::pair<std::string, std::string>, kStatLines> StatLines(const Stats& s) {
    auto of = [](int part, int whole) {
        return std::to_string(part) + " / " + std::to_string(whole);
    };
    return {{{"Levels solved", of(s.levelsSolved, s.levels)},
             {"Stars", of(s.stars, s.starsPossible)},
             {"Solved in the fewest moves", std::to_string(s.optimalSolves)},
             {"Dailies solved", std::to_string(s.dailiesSolved)},
             {"Current streak", std::to_string(s.streak)},
             {"Best streak", std::to_string(s.bestStreak)},
             {"Hints used", std::to_string(s.hintsUsed)}}};
}

void StatsPanel::Open() {
    // Without a callback the panel still opens, showing zeros.
    const Stats stats = gather ? gather() : Stats{};
    const auto lines = StatLines(stats);
    std::string logged = "[Stats] " + game + ":";
    for (size_t i = 0; i < lines.size(); ++i) {
        // A field that is not there is skipped, but its line is still logged.
        if (eng::Text* t = values[i].get()) t->text(lines[i].second);
        logged += (i ? ", " : " ") + lines[i].first + " " + lines[i].second;
    }
    engine().log().info(logged);
    gameObject().setActive(true);
}

void StatsPanel::Close() { gameObject().setActive(false); }

bool StatsPanel::IsOpen() const { return gameObject().activeSelf(); }

void StatsPanel::onUpdate() {
    CloseOnBackKey(*this, [this] { Close(); });
}

}  // namespace common::daily
