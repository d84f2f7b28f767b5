// Tells the player once, through the toast, when progress cannot be saved for a while.
#pragma once

#include "engine/core/component.h"

namespace common {

class SaveNotice : public eng::Behaviour {
public:
    static constexpr const char* kMessage = "Progress can't be saved right now";
    static constexpr float kDuration = 3;

    void onUpdate() override;
};

}  // namespace common
