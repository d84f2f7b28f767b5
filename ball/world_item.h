// One entry of the world list: locked, or open with its progress "17/120"; a tap opens the
// world's level list or offers to unlock it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace ball {

class WorldItem : public eng::Behaviour {
public:
    // Scene data: the lock overlay, the progress label and the clickable part.
    eng::Ref<eng::GameObject> lockedImage;
    eng::Ref<eng::Text> progress;
    eng::Ref<eng::Button> button;

    // The item's position among its siblings, 0-based.
    int world = 0;
    // The result of the last refresh.
    bool isUnlocked = false;

    void onStart() override;
    void onDestroy() override;

    void UpdateUI();
    void OnClick();

private:
    int clickListener_ = 0;
};

}  // namespace ball
