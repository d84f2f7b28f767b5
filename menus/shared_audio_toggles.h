// Toggle controls bound to the shared music and sound players' switches (not the block game's).
#pragma once

#include "engine/core/component.h"

namespace menus {

class ToggleMusic : public eng::Behaviour {
public:
    void onStart() override;
};

class ToggleSound : public eng::Behaviour {
public:
    void onStart() override;
};

}  // namespace menus
