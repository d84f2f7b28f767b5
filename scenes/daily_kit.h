// The dailies' and statistics' panels of either game, on a canvas of their own above the scene's
// screens and below its dialogs; both start hidden and open from the game's first screen.
#pragma once

#include <string>

#include "common/daily/daily_panel.h"
#include "common/daily/stats_panel.h"
#include "engine/core/scene.h"

namespace scenes {

// The panels' canvas sorting order: above the screens, below the dialogs (50) and the toast.
inline constexpr int kDailySortingOrder = 40;

struct DailyPanels {
    common::daily::DailyPanel* daily = nullptr;
    common::daily::StatsPanel* stats = nullptr;
};

// game: "block" or "ball". The caller sets the panels' play, optimal and gather.
DailyPanels addDailyPanels(eng::Scene& scene, const std::string& game);

}  // namespace scenes
