// Reading the daily files: one record a line, the date's line parsed at each opening.
#include "ball/daily_puzzle.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ball/format/daily_bands.h"
#include "ball/format/level_reader.h"
#include "ball/kelvor_utils.h"
#include "ball/prefs.h"
#include "common/daily/daily_file.h"
#include "common/daily/daily_record.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace ball {

namespace {

// OpenDaily writes the chosen date under this key and OpenedDaily reads it back, so the two must
// keep using the same key and number form.
constexpr const char* kOpenKey = "daily_ball_open";

// The lines of a text, blank ones left out.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The views point into the caller's text, which must outlive them. For "a\n\nb" the passes
    // give "a", then an empty span that is dropped, then "b", whose end is the text's size as no
    // newline follows.
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        if (end > at) lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace

Level* DailyLevel(eng::Engine& engine, const common::daily::Date& date) {
    const std::string file = DailyResource(common::daily::Weekday(date));
    const auto text = common::daily::ReadDailyFile(engine, file);
    if (!text) return nullptr;
    const std::vector<std::string_view> lines = SplitLines(*text);
    // The line count goes into PuzzleIndex, so a file with no lines is turned away before an index
    // is asked of it.
    if (lines.empty()) return nullptr;
    const auto index =
        static_cast<size_t>(common::daily::PuzzleIndex(date, static_cast<int>(lines.size())));
    // Kept under a path of its own, so the board's pointer stays valid for the scene's life.
    const std::string path = file + "#" + std::to_string(index);
    LevelRead read = ReadLevel(lines[index]);
    if (!read.level) engine.log().error("Daily " + path + " rejected: " + read.error);
    return engine.resources().store<Level>(path, std::move(read.level));
}

void OpenDaily(eng::Engine& engine, const common::daily::Date& date) {
    engine.prefs().setInt(kOpenKey, common::daily::NumberOf(date));
}

std::optional<common::daily::Date> OpenedDaily(eng::Engine& engine) {
    return common::daily::DateOfNumber(engine.prefs().getInt(kOpenKey, 0));
}

common::daily::Stats GatherStats(eng::Engine& engine) {
    common::daily::Stats s;
    const eng::PreferenceStore& store = engine.prefs();
    for (int w = 0; w < Const::NUMWORLD; ++w) {
        for (int l = 0; l < Const::NUMLEVEL; ++l) {
            ++s.levels;
            // The two modes are merged by taking the larger star count and the smaller positive
            // best, not by adding: bests of 9 and 7 moves give 7. The -1 means no best yet.
            int stars = 0;
            int best = -1;
            for (const char* mode : {"NoStar", "Star"}) {
                stars = std::max(stars, Prefs::NumStarIn(store, mode, w, l));
                const int b = Prefs::BestMoveIn(store, mode, w, l);
                if (b > 0 && (best < 0 || b < best)) best = b;
            }
            if (stars == 0 && best < 0) continue;
            ++s.levelsSolved;
            s.stars += stars;
            // The level is loaded just for solved entries, to get its target. As best must be
            // above 0, a targetMove of 0 (no target) cannot count as an optimal solve.
            if (const Level* level = kelvor::Utils::GetLevel(engine, w, l);
                level && best > 0 && best <= level->targetMove)
                ++s.optimalSolves;
        }
    }
    // Three stars a level: 5 worlds of 120 levels give 600 levels and 1800 stars.
    s.starsPossible = s.levels * 3;
    const common::daily::DailyRecord record(engine.prefs(), "ball");
    s.dailiesSolved = record.DailiesSolved();
    s.streak = record.CurrentStreak(common::daily::Today(engine));
    s.bestStreak = record.BestStreak();
    s.hintsUsed = record.HintsUsed();
    return s;
}

}  // namespace ball
