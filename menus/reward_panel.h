// The block game's rewards panel: a rewarded video pays 5 stars.
#pragma once

#include "engine/core/component.h"

namespace menus {

class RewardPanel : public eng::Behaviour {
public:
    static constexpr int32_t kReward = 5;
    // The panel's video button: asks the ads facade for a rewarded video.
    void onRewardVideoButton();
    // The video's reward action.
    void addRewardCoins();
};

}  // namespace menus
