// Safe-area insets for a panel.
#include "shell/adjust_rect_for_safe_area.h"

#include <algorithm>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_offsets.h"
#include "shell/ratio_resolution.h"

namespace shell {

namespace {
template <class A, class B>
std::string pair(const char* first, A a, const char* second, B b, const char* tail = "") {
    std::ostringstream out;
    out << first << a << second << b << tail;
    return out.str();
}
}  // namespace

// The screen is measured first, as ComputeInsets builds on widthScreenSafe and heightScreenSafe.
void AdjustRectForSafeArea::onStart() {
    rectT = gameObject().rect();
    const eng::ScreenInfo screen = engine().screen();
    const int longScreen = std::max(screen.width, screen.height);
    const int longSafe = static_cast<int>(std::max(screen.safeArea.w, screen.safeArea.h));
    // Both fields get the same value, the total lost along the long side. A 1080 by 2400 screen
    // with a safe area of 1080 by 2300 gives 100; insets on the short side are not counted.
    widthScreenSafe = heightScreenSafe = static_cast<float>(longScreen - longSafe);
    ComputeInsets();
    eng::Log& log = engine().log();
    log.info(pair("Width : ", screen.width, " - Height: ", screen.height));
    log.info(pair("Safe Area Width : ", screen.safeArea.w, " - Height: ", screen.safeArea.h));
    log.info(pair("Width Screen Safe : ", widthScreenSafe,
                  ",Height Screen Safe : ", heightScreenSafe, "   "));
    // This must come after ComputeInsets, which sets bannerHeight in each branch. Another call to
    // it would bring the height back.
    if (!adjustForBannerAd) bannerHeight = 0;
}

// The screen ratio picks one of three cases: up to ratioTablet, from 2.0 up, and between. Only the
// tablet case adds to the original offsets, and only the middle one multiplies its additions by
// the ratio: at 1.5 an addition of 10 counts as 15.
void AdjustRectForSafeArea::ComputeInsets() {
    const float r = RatioResolution::GetResolution(engine());
    if (r <= ratioTablet) {
        bannerHeight = bannerHeightTable;
        widthSafe = widthScreenSafe + addWidthScreenRatioTablet;
        heightSafe = heightScreenSafe + addHeightcreenRatioTablet;
        offSetMax = originOffSetMax + addOffSetMaxTablet;
        offSetMin = originOffSetMin + addOffSetMinTablet;
        return;
    }
    bannerHeight = bannerHeightMobile;
    offSetMax = originOffSetMax;
    offSetMin = originOffSetMin;
    if (r >= 2.0f) {
        widthSafe = widthScreenSafe + addWidthScreenRatioLarge2;
        heightSafe = heightScreenSafe + addHeightcreenRatioLarge2;
    } else {
        widthSafe = widthScreenSafe + r * addWidthScreenNormal;
        heightSafe = heightScreenSafe + r * addHeightScreenNormal;
    }
}

// The screen is read anew, so its present shape decides the branch, while the inset sizes are
// those ComputeInsets last stored.
void AdjustRectForSafeArea::UpdateUI() {
    eng::RectTransform* rect = rectT.get();
    if (!rect) return;
    if (exactInsets) return ApplyExactInsets(*rect);
    const eng::ScreenInfo screen = engine().screen();
    // Held sideways, the insets go to the right and left edges; upright, to the top and bottom.
    // They replace the stored offset on that axis and are not added to it. The banner height goes
    // to the bottom in both cases.
    if (screen.height < screen.width) {
        eng::offsetMax(*rect, {-widthSafe / ratio, offSetMax.y});
        eng::offsetMin(*rect, {heightSafe / ratio, offSetMin.y + bannerHeight});
    } else {
        eng::offsetMax(*rect, {offSetMax.x, -widthSafe / ratio});
        eng::offsetMin(*rect, {offSetMin.x, heightSafe / ratio + bannerHeight});
    }
}

// Insets come in screen pixels and offsets in canvas units, hence the division by the canvas
// scale. Without a canvas, or with a scale not above 0, a scale of 1 avoids dividing by zero.
void AdjustRectForSafeArea::ApplyExactInsets(eng::RectTransform& rect) {
    const auto* canvas = gameObject().getInParent<eng::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    const eng::ScreenInfo s = engine().screen();
    const eng::Rect& safe = s.safeArea;
    // Only the parent's edges that lie on the screen's edges meet the insets (a screen in a
    // column along the left keeps its right edge); a slide moves no anchor, so none jumps.
    bool atLeft = true, atBottom = true, atRight = true, atTop = true;
    // A parent that is the canvas itself touches all four edges. Otherwise its anchors decide: one
    // anchored from 0 to 0.5 across takes the left inset but not the right. Only the direct parent
    // is looked at.
    if (eng::GameObject* up = gameObject().parent(); up && !up->get<eng::Canvas>()) {
        if (const eng::RectTransform* p = up->rect()) {
            atLeft = p->anchorMin().x <= 0;
            atBottom = p->anchorMin().y <= 0;
            atRight = p->anchorMax().x >= 1;
            atTop = p->anchorMax().y >= 1;
        }
    }
    // A negative inset counts as 0, so the panel never grows past its edge. At a scale of 1.5, 90
    // pixels become 60 units.
    const auto inset = [scale](bool edge, float px) {
        return edge ? std::max(0.f, px) / scale : 0.f;
    };
    const float left = inset(atLeft, safe.x), bottom = inset(atBottom, safe.y);
    const float right = inset(atRight, static_cast<float>(s.width) - (safe.x + safe.w));
    const float top = inset(atTop, static_cast<float>(s.height) - (safe.y + safe.h));
    // Each call starts from the original offsets, so repeated calls do not add up. Right and top
    // are subtracted, left and bottom added, which moves each edge inwards. The banner height is
    // already in canvas units and is not divided.
    eng::offsetMax(rect, {originOffSetMax.x - right, originOffSetMax.y - top});
    eng::offsetMin(rect, {originOffSetMin.x + left, originOffSetMin.y + bottom + bannerHeight});
}

}  // namespace shell
