// The first level teaches its goal: on the block game's first level, once its pieces have
// arrived, the pointing hand shows the first move of the stored solution and a one-line goal
// sits at the top, until the player's first counted move. After the first win of that level
// (remembered under a key of its own) it never shows again. It only reads the
// board, and drives the hand only while no hint playback owns it.
#pragma once

#include <vector>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace block {

class FirstLevelDemo : public eng::Behaviour {
public:
    static constexpr const char* kWonKey = "FirstLevelWon_MoveBlock";

    // Scene data: the goal line, and what it stands in place of while it shows (made
    // transparent, not switched off, so a live label there keeps following its value).
    eng::Ref<eng::GameObject> goal;
    std::vector<eng::Ref<eng::CanvasGroup>> hiddenWhileShown;

    bool Showing() const { return showing_; }
    // The level being played is the first level of the first pack.
    static bool OnFirstLevel(const GameManager& gm);

    void onStart() override;
    void onUpdate() override;

private:
    bool Wanted(const GameManager& gm, const PlayingManager& pm);
    bool WonBefore(const LevelBlock& level);
    void Show(const GameManager& gm, PlayingManager& pm);
    void Hide(const PlayingManager* pm);
    void Look(bool shown);
    bool showing_ = false;
    const LevelBlock* ratedLevel_ = nullptr;
    bool rated_ = false;
};

}  // namespace block
