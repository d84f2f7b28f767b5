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

void AdjustRectForSafeArea::onStart() {
    rectT = gameObject().rect();
    const eng::ScreenInfo screen = engine().screen();
    const int longScreen = std::max(screen.width, screen.height);
    const int longSafe = static_cast<int>(std::max(screen.safeArea.w, screen.safeArea.h));
    widthScreenSafe = heightScreenSafe = static_cast<float>(longScreen - longSafe);
    ComputeInsets();
    eng::Log& log = engine().log();
    log.info(pair("Width : ", screen.width, " - Height: ", screen.height));
    log.info(pair("Safe Area Width : ", screen.safeArea.w, " - Height: ", screen.safeArea.h));
    log.info(pair("Width Screen Safe : ", widthScreenSafe,
                  ",Height Screen Safe : ", heightScreenSafe, "   "));
    if (!adjustForBannerAd) bannerHeight = 0;
}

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

void AdjustRectForSafeArea::UpdateUI() {
    eng::RectTransform* rect = rectT.get();
    if (!rect) return;
    if (exactInsets) return ApplyExactInsets(*rect);
    const eng::ScreenInfo screen = engine().screen();
    if (screen.height < screen.width) {
        eng::offsetMax(*rect, {-widthSafe / ratio, offSetMax.y});
        eng::offsetMin(*rect, {heightSafe / ratio, offSetMin.y + bannerHeight});
    } else {
        eng::offsetMax(*rect, {offSetMax.x, -widthSafe / ratio});
        eng::offsetMin(*rect, {offSetMin.x, heightSafe / ratio + bannerHeight});
    }
}

void AdjustRectForSafeArea::ApplyExactInsets(eng::RectTransform& rect) {
    const auto* canvas = gameObject().getInParent<eng::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    const eng::ScreenInfo s = engine().screen();
    const eng::Rect& safe = s.safeArea;
    const auto inset = [scale](float px) { return std::max(0.f, px) / scale; };
    const float left = inset(safe.x), bottom = inset(safe.y);
    const float right = inset(static_cast<float>(s.width) - (safe.x + safe.w));
    const float top = inset(static_cast<float>(s.height) - (safe.y + safe.h));
    eng::offsetMax(rect, {originOffSetMax.x - right, originOffSetMax.y - top});
    eng::offsetMin(rect, {originOffSetMin.x + left, originOffSetMin.y + bottom + bannerHeight});
}

}  // namespace shell
