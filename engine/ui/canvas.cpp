// Canvas scaling and text measuring.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace eng {

// Computes the pixels per canvas unit for a screen size, and the size at which a one-line text
// fits its box.
float Canvas::computeScale(float w, float h) const {
    if (reference_.x <= 0 || reference_.y <= 0 || w <= 0 || h <= 0) return 1;
    if (mode_ == ScaleMode::Expand) return std::min(w / reference_.x, h / reference_.y);
    // In log2, opposite ratios cancel: at match 0.5, double width and half height give 2^0 = 1.
    const float lw = std::log2(w / reference_.x), lh = std::log2(h / reference_.y);
    return std::pow(2.f, lw + (lh - lw) * match_);
}

float Text::preferredWidth() { return engine().backend().text().measure(text_, size_, bold_).x; }

float Text::drawnSize(float boxWidth) {
    if (minShare_ <= 0 || wrap_ || boxWidth <= 0 || text_.empty()) return size_;
    const float want = preferredWidth();
    if (want <= boxWidth) return size_;
    // Size 40 wanting 200 in a box of 100 with share 0.6 gives max(24, 20) = 24.
    return std::max(size_ * minShare_, size_ * boxWidth / want);
}

}  // namespace eng
