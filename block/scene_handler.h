// Base behaviour of the block game's controllers; GUIEditor is an editor hook nothing calls.
#pragma once

#include "engine/core/component.h"

namespace block {

class SceneHandler : public eng::Behaviour {
public:
    virtual void GUIEditor() {}
};

}  // namespace block
