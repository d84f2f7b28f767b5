// The start lock made visible: after a level is placed or restarted with input locked, the
// pieces arrive one after another in layout order, the last landing as the lock ends; a press
// on a piece while the board is locked nudges it. Pictures only: positions, grid, moves and
// the lock itself stay the board's.
#pragma once

#include <vector>

#include "block/block_obj.h"
#include "block/playing_manager.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace block {

class BoardArrival : public eng::Behaviour {
public:
    static constexpr float kFlight = 0.35f;      // seconds one piece takes to land, at most
    static constexpr float kDrop = 0.6f;         // cells a piece falls from
    static constexpr float kNudge = 0.3f;        // seconds of a nudge
    static constexpr float kNudgeReach = 0.12f;  // cells along the piece's axis

    eng::Ref<PlayingManager> board;  // scene data

    // Starts the arrival of the board's pieces, spread over lock seconds from now.
    void Arrive(float lock);
    bool Arriving() const { return arriving_; }
    // Seconds from the arrival's start at which piece k (layout order) lands.
    float LandTime(size_t k) const;
    // Whether a piece's picture is away from its resting place or size (arriving, nudging).
    bool Moved(const BlockObj& piece) const;

    void onUpdate() override;

private:
    struct Look {
        eng::Ref<BlockObj> piece;
        eng::Ref<eng::GameObject> picture;
        eng::Vec3 rest{};     // the picture's place under its piece
        double nudgeAt = -1;  // game time of the nudge under way, or -1
    };
    std::vector<Look> looks_;  // every piece seen so far; pieces are pooled, never destroyed
    double start_ = 0;
    float lock_ = 0;
    size_t count_ = 0;
    bool arriving_ = false;

    Look* LookOf(BlockObj& piece);
    void NudgeUnderPointer(double now);
    void Draw(Look& look, size_t order, double now);
};

}  // namespace block
