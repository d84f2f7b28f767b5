// A label that always shows the star balance.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace menus {

class UpdateCoinMoveBlock : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;

    void onCreate() override;
    // Read every frame, so a change anywhere shows in the next frame without a notification.
    void onUpdate() override;
};

}  // namespace menus
