// The objects that live for the whole run: the music keeper with the shared players and the
// configuration, and the screen fader. Every scene that changes scenes with a fade adds them.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

// Creates them in the kept scene unless they exist already.
void addPersistentServices(eng::Scene& scene);

}  // namespace scenes
