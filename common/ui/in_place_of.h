// A line shown in place of other parts of a screen: while it shows they turn transparent (not
// inactive, so what updates them goes on), and come back when it hides.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace common {

inline void ShowInPlaceOf(const eng::Ref<eng::GameObject>& line,
                          const std::vector<eng::Ref<eng::CanvasGroup>>& others, bool shown) {
    if (eng::GameObject* g = line.get()) g->setActive(shown);
    for (const auto& other : others)
        if (eng::CanvasGroup* g = other.get()) g->alpha(shown ? 0.f : 1.f);
}

}  // namespace common
