// Puts the reduce-motion switch on a toggle: shows the stored state and stores each change.
#pragma once

#include "engine/core/component.h"

namespace common {

class ReduceMotionToggle : public eng::Behaviour {
public:
    void onStart() override;
};

}  // namespace common
