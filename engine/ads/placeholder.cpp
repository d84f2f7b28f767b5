// The placeholder cover and banner strip.
#include "engine/ads/placeholder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng::ads {

namespace {

// Builds two pieces of interface from plain game objects on the kept-alive scene: a full cover
// with a card and close button, and a strip along one screen edge. In buildCover the countdown
// sits on the card and ticks with the frame, and the close handler asks it whether the reward was
// earned before it removes the cover. The strip carries a SafeEdge, which places it anew each
// frame from the current screen.
const Color kShade = Color::rgb(0x101424, 0.92f);
const Color kCard = Color::rgb(0xfdf6ec);
const Color kInk = Color::rgb(0x2b2d42);
const Color kAccent = Color::rgb(0x0d5ea8);
const Color kWhite = Color::rgb(0xffffff);
const Color kStrip = Color::rgb(0xe9ecef);

GameObject& canvasOn(Engine& engine, const std::string& name, int order) {
    auto& g = engine.keptScene().create(name);
    g.add<RectTransform>();
    g.add<Canvas>().sortingOrder(order);
    return g;
}

GameObject& element(GameObject& parent, const std::string& name) {
    auto& g = parent.createChild(name);
    g.add<RectTransform>();
    return g;
}

Text& label(GameObject& parent, const std::string& name, const std::string& text, float size,
            Color color) {
    auto& t = element(parent, name).add<Text>(text, size, color);
    t.wrap(true);
    return t;
}

}  // namespace

void RewardCountdown::onUpdate() {
    if (earned_) return;
    remaining -= engine().time().unscaledDeltaTime();
    if (remaining <= 0) {
        remaining = 0;
        // Set before the callback, so code reached from onEarned already sees earned() as true;
        // the early return at the top then keeps it from firing again.
        earned_ = true;
        if (onEarned) onEarned();
    }
    refresh();
}

void RewardCountdown::refresh() {
    if (!label) return;
    // Rounding up keeps the figure from reading 0 while time is left: 4.2 shows as 5 and 0.3 as 1.
    if (earned_)
        label->text("Reward earned. Close the ad to go on.");
    else
        label->text("Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s");
}

GameObject& buildCover(Engine& engine, const std::string& title, float rewardSeconds,
                       std::function<void()> onEarned, std::function<void(bool early)> onClose) {
    auto& root = canvasOn(engine, "AdCover", kCoverSortingOrder);
    // Held sideways the cover turns its reference as the screens do; the card fits both.
    root.get<Canvas>()->sidewaysReference({1920, 1080});
    auto& shade = element(root, "Shade");
    shade.rect()->stretch();
    shade.add<Image>("", kShade);  // a raycast target: nothing below can be touched

    auto& card = element(root, "Card");
    card.rect()->place({0, 0}, {900, 1000});
    card.add<Image>("", kCard).cornerRadius(40);
    label(card, "Title", title, 64, kInk).gameObject().rect()->place({0, 360}, {800, 120});
    label(card, "Notice", "Advertisement placeholder", 44, kInk)
        .gameObject()
        .rect()
        ->place({0, 160}, {800, 200});

    RewardCountdown* countdown = nullptr;
    if (rewardSeconds > 0) {
        auto& count = label(card, "Countdown", "", 48, kInk);
        count.gameObject().rect()->place({0, -60}, {800, 160});
        countdown = &card.add<RewardCountdown>();
        // Filled in before onStart, which waits for a later behaviour step, so the first refresh
        // already shows the full time.
        countdown->remaining = rewardSeconds;
        countdown->label = count;
        countdown->onEarned = std::move(onEarned);
    }

    auto& close = element(card, "Close");
    close.rect()->place({0, -400}, {420, 150});
    close.add<Image>("", kAccent).cornerRadius(36);
    auto& button = close.add<Button>();
    label(close, "Label", "Close", 52, kWhite).gameObject().rect()->stretch();

    Ref<GameObject> cover(root);
    Ref<RewardCountdown> watch(countdown);
    // Kept by value, since an empty watch alone cannot tell a cover without a countdown from one
    // whose countdown is gone; the latter closes as early.
    const bool rewarded = countdown != nullptr;
    button.onClick.subscribe([cover, watch, rewarded, onClose = std::move(onClose)] {
        if (!cover || cover->destroying()) return;  // a second tap in the same frame
        const bool early = rewarded && !(watch && watch->earned());
        cover->destroy();
        if (onClose) onClose(early);
    });
    return root;
}

void SafeEdge::onUpdate() {
    auto* rect = gameObject().rect();
    auto* canvas = gameObject().getInParent<Canvas>();
    if (!rect || !canvas || canvas->scaleFactor() <= 0) return;
    const ScreenInfo s = engine().screen();
    // The gap between the screen edge and the safe area, in pixels. With a height of 2000 and a
    // safe area of y 60 and h 1840, the bottom gap is 60 and the top one 2000 - 1900 = 100.
    const float inset =
        bottom ? s.safeArea.y : static_cast<float>(s.height) - (s.safeArea.y + s.safeArea.h);
    // Pixels become canvas units, so 100 pixels at a scale factor of 2 give 50. A safe area
    // reaching past the screen edge counts as no gap.
    const float units = std::max(0.f, inset) / canvas->scaleFactor();
    rect->anchoredPosition({rect->anchoredPosition().x, bottom ? units : -units});
}

GameObject& buildStrip(Engine& engine, AdSize size, AdPosition position) {
    auto& root = canvasOn(engine, "AdBanner", kStripSortingOrder);
    // On a phone held sideways the screens turn their reference, and the banner room they keep
    // with it; the strip turns too so it fills that room.
    root.get<Canvas>()->sidewaysReference({1920, 1080});
    auto& strip = element(root, "Strip");
    const float height = BannerHeight(size);
    const float edge = position == AdPosition::Bottom ? 0.f : 1.f;
    // Both anchors share the y of the chosen edge while x runs from 0 to 1, so the strip spans the
    // width and place only has to give a height.
    strip.rect()->anchors({0, edge}, {1, edge});
    strip.rect()->pivot({0.5f, edge});
    strip.rect()->place({0, 0}, {0, height});
    strip.add<Image>("", kStrip);
    strip.add<SafeEdge>().bottom = position == AdPosition::Bottom;
    label(strip, "Notice", "Ad placeholder", 44, kInk).gameObject().rect()->stretch();
    return root;
}

}  // namespace eng::ads
