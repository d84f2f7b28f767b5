// A minimal scene with its name and a control back to game selection, for games not built yet.
#pragma once

#include <string>

#include "engine/core/scene.h"

namespace scenes {

void buildPlaceholder(eng::Scene& scene, const std::string& title);

}  // namespace scenes
