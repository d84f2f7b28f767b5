// Base of interface screens and popups: quick access to the element's rectangle and canvas group.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace common {

class UIPanel : public eng::Behaviour {
public:
    // The element's own rectangle, or null when it has none. Looked up on each call.
    eng::RectTransform* RectT() const;
    // The canvas group on the element's own object, added when there is none; cached.
    eng::CanvasGroup& CG();

protected:
    eng::Ref<eng::CanvasGroup> canvasGroup;
};

}  // namespace common
