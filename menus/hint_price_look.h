// The hint button's price badge: shows what a hint costs and fades the control while the star
// balance is short of it. The press itself stays the booster's (it does nothing then).
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace menus {

class HintPriceLook : public eng::Behaviour {
public:
    static constexpr float kShortAlpha = 0.5f;

    // Scene data: the group over the button and its badge, and the badge's price label.
    eng::Ref<eng::CanvasGroup> group;
    eng::Ref<eng::Text> price;

    // The balance is below the hint's price.
    bool Short() const;

    void onCreate() override;
    void onDestroy() override;

private:
    void refresh();
    int subscription_ = 0;
};

}  // namespace menus
