// A label on its own object that shows the star balance and follows every change of it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace menus {

class StarBalanceLabel : public eng::Behaviour {
public:
    void onCreate() override;
    void onDestroy() override;

private:
    void refresh();
    eng::Ref<eng::Text> text_;
    int subscription_ = 0;
};

}  // namespace menus
