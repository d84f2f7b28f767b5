// The dialog of a solved level: its title, the coin reward, the earned star marks landing one by
// one, and "Next".
#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "shell/dialogs/dialog.h"

namespace ball {

class WinDialog : public shell::Dialog {
public:
    // Coins paid on every solve, replays included (stored with the win by
    // MainController::OnComplete).
    static constexpr int kCoinReward = 4;
    // The star marks: the wait before the first, then each one's landing (and the gap to the
    // next), from this far above, this many times its size and this opacity.
    static constexpr float kStarDelay = 0.5f;
    static constexpr float kStarSeconds = 0.3f;
    static constexpr float kStarRise = 40;
    static constexpr float kStarStartScale = 7;
    static constexpr float kStarStartAlpha = 0.3f;

    // Scene data: the three star marks (each an Image on its own object) and the title.
    std::array<eng::Ref<eng::GameObject>, 3> stars;
    eng::Ref<eng::Text> levelName;

    void onStart() override;

    // The next level of the world, or the world list after its last level.
    void OnNextClick();

private:
    eng::Routine ShowStars();
};

}  // namespace ball
