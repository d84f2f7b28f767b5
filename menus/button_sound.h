// Gives the button on its own object the block game's click sound.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"

namespace menus {

class ButtonSoundMovetheBlock : public eng::Behaviour {
public:
    void onStart() override;
    void onDestroy() override;

private:
    eng::Ref<eng::Button> button_;
    int subscription_ = 0;
};

}  // namespace menus
