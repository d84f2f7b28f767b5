// The pointing hand of the hint playback: glides from a piece to its outline, again and again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace block {

class HandMove : public eng::Behaviour {
public:
    static inline eng::Ref<HandMove> instance;
    static constexpr float kRestartDistance = 0.5f;  // a pass restarts this close to `to`
    static constexpr eng::Vec3 kParked{9999, 9999, 0};

    eng::Vec3 from{};
    eng::Vec3 to{};
    bool isUpdate = false;
    float smoothSpeed = 1.f;
    eng::Vec3 velocity{};

    void ActiveHandMove(eng::Vec3 fromPosition, eng::Vec3 toPosition);
    void DeActiveHandMove();

    void onCreate() override { instance = this; }
    void onUpdate() override;
};

}  // namespace block
