// Scales its element down, about its centre, so the child panel's height fits the element's own
// while the window is held sideways (a dialog built for a tall screen on a phone in landscape);
// at scale 1 on every other shape and whenever the panel fits.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace common {

class FitHeight : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> panel;
    float margin = 10;  // canvas units kept free above and below the panel

    void onStart() override { fit(); }
    void onUpdate() override { fit(); }

private:
    void fit();
};

}  // namespace common
