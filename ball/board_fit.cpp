// Fitting the board to its area.
#include "ball/board_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace ball {

// Scales by the tighter axis after margins: with the defaults, 580 by 900 gives min(500/1000,
// 820/1000) = 0.5; an area under 80 wide gives 0.
float BoardFit::scaleFor(eng::Vec2 a) const {
    if (size.x <= 0 || size.y <= 0) return 1;
    return std::max(0.f, std::min((a.x - 2 * margin) / size.x, (a.y - 2 * margin) / size.y));
}

void BoardFit::fit() {
    const eng::RectTransform* r = area.get();
    if (!r) return;
    const float s = scaleFor(r->size());
    gameObject().localScale({s, s, 1});
}

}  // namespace ball
