// A game's statistics panel: levels solved, stars, levels solved in the fewest moves, dailies
// solved, the streak and the hints used, gathered by the game when the panel opens.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace common::daily {

struct Stats {
    int levelsSolved = 0;
    int levels = 0;
    int stars = 0;
    int starsPossible = 0;
    int optimalSolves = 0;  // levels whose best is the proven fewest moves
    int dailiesSolved = 0;
    int streak = 0;
    int bestStreak = 0;
    int hintsUsed = 0;
};

// The lines the panel shows, in order: a caption and its value.
inline constexpr int kStatLines = 7;
std::array<std::pair<std::string, std::string>, kStatLines> StatLines(const Stats& stats);

class StatsPanel : public eng::Behaviour {
public:
    // Scene data.
    std::string game;
    std::array<eng::Ref<eng::Text>, kStatLines> values;
    std::function<Stats()> gather;

    void Open();
    void Close();
    bool IsOpen() const;

    void onUpdate() override;
};

}  // namespace common::daily
