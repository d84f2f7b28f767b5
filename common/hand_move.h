// The pointing hand: glides from a piece to where it should go, again and again (once, resting
// there, with the reduce-motion switch on). The block game's hint playback and both games'
// first-level demos show it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace common {

class HandMove : public eng::Behaviour {
public:
    static inline eng::Ref<HandMove> instance;
    static constexpr float kRestartDistance = 0.5f;  // block board units (one per cell)
    static constexpr eng::Vec3 kParked{9999, 9999, 0};

    eng::Vec3 from{};
    eng::Vec3 to{};
    bool isUpdate = false;
    float smoothSpeed = 1.f;
    eng::Vec3 velocity{};
    // A pass restarts this close to `to`, in the hand's own units (a board with larger units
    // sets its half cell).
    float restartDistance = kRestartDistance;

    void ActiveHandMove(eng::Vec3 fromPosition, eng::Vec3 toPosition);
    void DeActiveHandMove();

    void onCreate() override { instance = this; }
    void onUpdate() override;
};

}  // namespace common
