// The start scene's behaviour: 60 frames a second, enciphered shell settings, and the back key
// that offers to quit.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace shell {

class FirstSceneController : public eng::Behaviour {
public:
    inline static eng::Ref<FirstSceneController> instance;

    void onCreate() override;
    void onUpdate() override;
};

}  // namespace shell
