// The layer above every screen that carries short notices: the toast and the save notice.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

// Canvas units from the screen's bottom edge to the toast's middle.
inline constexpr float kToastBottom = 130;

// Adds the notice canvas with its toast and the behaviour that reports unsaved progress. A
// scene with a banner along the bottom lifts the toast above it by bannerRoom.
void addNoticeLayer(eng::Scene& scene, float bannerRoom = 0);

}  // namespace scenes
