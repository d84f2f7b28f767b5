// Canvas scaling and text measuring.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace eng {

// Picks the reference resolution that suits the screen's shape and turns it into one scale; text
// measures its width lazily, and a label too wide for its box derives its drawn size from that.
Vec2 Canvas::referenceFor(float w, float h) const {
    const bool sideways = sideways_.x > 0 && sideways_.y > 0 && h > 0 && w >= kSidewaysAspect * h;
    return sideways ? sideways_ : reference_;
}

float Canvas::computeScale(float w, float h) const {
    const Vec2 ref = referenceFor(w, h);
    if (ref.x <= 0 || ref.y <= 0 || w <= 0 || h <= 0) return 1;
    if (mode_ == ScaleMode::Expand) return std::min(w / ref.x, h / ref.y);
    const float lw = std::log2(w / ref.x), lh = std::log2(h / ref.y);
    // Averaging logarithms lets opposite ratios cancel: twice the width and half the height at
    // match 0.5 give 2^0 = 1, not 1.25.
    return std::pow(2.f, lw + (lh - lw) * match_);
}

float Text::preferredWidth() {
    TextMetrics& metrics = engine().backend().text();
    if (!widthKnown_ || widthVersion_ != metrics.version()) {
        width_ = metrics.measure(text_, size_, bold_).x;
        widthVersion_ = metrics.version();
        widthKnown_ = true;
    }
    return width_;
}

float Text::drawnSize(float boxWidth) {
    if (minShare_ <= 0 || wrap_ || boxWidth <= 0 || text_.empty()) return size_;
    const float want = preferredWidth();
    if (want <= boxWidth) return size_;
    // Size 40 wanting 200 units in a box of 100 gives 20, or 28 with minShare_ 0.7.
    return std::max(size_ * minShare_, size_ * boxWidth / want);
}

}  // namespace eng
