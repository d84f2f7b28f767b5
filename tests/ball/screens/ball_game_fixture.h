// The real ball scenes on the headless harness, over an assets folder like the shipped one whose
// ball levels are a small fixed set (so the runs do not move when the shipped levels are
// regenerated), with short names for the controllers and dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "shell/dialogs/dialog_controller.h"
#include "tests/support/harness.h"

namespace ballgametest {

// The fixed level set: levels 0-9 and 119 of world 0, level 0 of worlds 1 and 2, each one slide
// from solved; World_0/Level_6 is present but broken, every other level is missing.
inline constexpr int kBrokenLevel = 6;
std::filesystem::path Assets();

// The one-slide level, 5 by 5: start, two straights and a gap in the bottom row before the
// goal; the movable straight at (3, 1) slides down into the gap. The three straights carry the
// stars; every other cell is bolted.
std::string OneSlideLevelText();

struct BallGame : ::testing::Test {
    test::Harness h;
    int interstitialAsks = 0;

    // Every scene registered; consent answered on an earlier launch; no ad ever loads.
    BallGame();
    ~BallGame() override;

    // From now on the progress lives in that SQLite file (a new engine over it, scenes
    // registered, consent answered).
    void useStoreFile(const std::filesystem::path& file);
    // Loads a scene at once and runs its first frames.
    void enter(const std::string& scene);
    // The ads facade of the current scene answers to this counter from now on.
    void countInterstitialAsks();
    // Long enough for a faded scene change (0.37 s out, 0.37 s in) to end.
    void settle() { h.advance(0.9f); }

    std::string sceneName() const { return h.scene().name(); }
    std::string text(const std::string& object) const;
    shell::DialogController& dialogs() { return *shell::DialogController::instance; }
    shell::Dialog* dialog() { return dialogs().current(); }
    // The stored progress of the Star mode.
    void setFrontier(int world, int frontier);
    void unlockWorld(int world);
    int coins();
    void setCoins(int value);

private:
    void restart();
};

}  // namespace ballgametest
