// The world list: its items slide in one after the other, and all refresh after an unlock.
#pragma once

#include "ball/base_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace ball {

class WorldController : public BaseController {
public:
    // Seconds of the slide-in: before the first item, each item's glide, between two items.
    static constexpr float kSlideDelay = 0.1f;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kSlideStagger = 0.05f;

    // Scene data: the screen-wide rectangle (its width is the slide distance) and the parent
    // of the WorldItems, in world order.
    eng::Ref<eng::RectTransform> rootCanvas;
    eng::Ref<eng::GameObject> scrollContent;

    // The current world list, set when it is created.
    inline static eng::Ref<WorldController> instance;

    void onCreate() override;
    void onStart() override;

    // Refreshes every WorldItem.
    void UpdateUI();

private:
    eng::Routine SlideIn();
};

}  // namespace ball
