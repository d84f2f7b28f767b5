// What the local ads look like: a full-screen cover the player closes, and a banner strip.
#pragma once

#include <functional>
#include <string>

#include "engine/ads/ads.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {
class Engine;
class Text;
}  // namespace eng

namespace eng::ads {

// Counts a rewarded cover down in real time (ads run whatever the game's time scale) and says
// once when the reward is earned.
class RewardCountdown final : public Behaviour {
public:
    float remaining = 0;
    Ref<Text> label;
    std::function<void()> onEarned;
    bool earned() const { return earned_; }

    void onStart() override { refresh(); }
    void onUpdate() override;

private:
    void refresh();
    bool earned_ = false;
};

// Keeps a strip on its screen edge just inside the safe area (clear of a notch or a home
// indicator), following rotations.
class SafeEdge final : public Behaviour {
public:
    bool bottom = true;
    void onUpdate() override;
};

// Sorting orders: above every scene canvas, the cover above the strip.
constexpr int kStripSortingOrder = 900;
constexpr int kCoverSortingOrder = 1000;

// A cover on the kept-alive scene that catches every touch. With rewardSeconds > 0 it carries
// a countdown and calls onEarned when it runs out. The close control calls onClose with
// whether it came before the reward (always false without a countdown) and removes the cover.
GameObject& buildCover(Engine& engine, const std::string& title, float rewardSeconds,
                       std::function<void()> onEarned, std::function<void(bool early)> onClose);

// A strip along the bottom or top edge on the kept-alive scene, inside the safe area.
GameObject& buildStrip(Engine& engine, AdSize size, AdPosition position);

}  // namespace eng::ads
