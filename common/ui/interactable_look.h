// Fades a button while it cannot be used, so a locked control looks locked.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace common {

class InteractableLook : public eng::Behaviour {
public:
    static constexpr float kLockedAlpha = 0.45f;

    void onCreate() override;
    void onUpdate() override;

private:
    eng::Ref<eng::Button> button_;
    eng::Ref<eng::CanvasGroup> group_;
};

}  // namespace common
