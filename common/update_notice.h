// Tells the player once, through the toast, that a new version of the game has installed and
// starts next time: checked when a scene starts, so the notice comes with the next scene change.
#pragma once

#include "engine/core/component.h"

namespace common {

class UpdateNotice : public eng::Behaviour {
public:
    static constexpr const char* kMessage = "A new version is ready";
    static constexpr float kDuration = 3;

    void onUpdate() override;

private:
    bool checked_ = false;
};

}  // namespace common
