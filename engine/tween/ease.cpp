// The easing formulas.
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
// Turns a time fraction into eased progress. applyEase settles both ends first, then a switch
// picks one closed formula per curve, so the formulas work strictly inside 0..1. The Back curves
// share the constant below, which sets how far they pass their ends, and the bounce has its own
// piecewise helper.
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own low point; the comma operator shifts
// t before the value is computed. They meet at 1: at t = 2 / 2.75 the second gives 7.5625 * (0.5 /
// 2.75)^2 + 0.75 = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float applyEase(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Linear passes a negative time through, while the other curves hold at 0. The exact ends
    // matter to the Expo formulas, which miss them slightly: InExpo at 0 would give 2^-10, about
    // 0.001.
    if (t <= 0) return ease == Ease::Linear ? t : 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2
                            : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack: {
            // The larger constant applies to both halves, which still meet: at t = 0.5 each
            // formula gives 0.5.
            const float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::OutBounce:
            return outBounce(t);
    }
    return t;
}

}  // namespace eng
