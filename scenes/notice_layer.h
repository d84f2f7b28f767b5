// The layer above every screen that carries short notices: the toast and the save notice.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

// Adds the notice canvas with its toast and the behaviour that reports unsaved progress.
void addNoticeLayer(eng::Scene& scene);

}  // namespace scenes
