// Fitting the board to its area.
#include "ball/board_fit.h"

#include <algorithm>

#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace ball {

// Scales the board evenly to fit its area, with a slimmer size, margin and frame when the screen
// is sideways. It refits at start and on every update, writing the size and frame states only when
// they differ.
float BoardFit::scaleFor(eng::Vec2 a) const { return scaleFor(a, size, margin); }

float BoardFit::scaleFor(eng::Vec2 a, eng::Vec2 board, float room) {
    if (board.x <= 0 || board.y <= 0) return 1;
    // The tighter axis decides: an 800 by 600 area, a 1000 by 1000 board and room 40 give
    // min(0.72, 0.52) = 0.52. An area smaller than its margins gives 0, not a negative scale.
    return std::max(0.f, std::min((a.x - 2 * room) / board.x, (a.y - 2 * room) / board.y));
}

void BoardFit::fit() {
    const eng::RectTransform* r = area.get();
    if (!r) return;
    const eng::ScreenInfo screen = engine().screen();
    const bool slim =
        sidewaysSize.x > 0 && sidewaysSize.y > 0 && common::IsSideways(screen.width, screen.height);
    const eng::Vec2 board = slim ? sidewaysSize : size;
    if (eng::RectTransform* own = gameObject().rect(); own && own->sizeDelta() != board)
        own->sizeDelta(board);
    if (eng::GameObject* f = frame.get(); f && f->activeSelf() == slim) f->setActive(!slim);
    if (eng::GameObject* f = sidewaysFrame.get(); f && f->activeSelf() != slim) f->setActive(slim);
    const float s = scaleFor(r->size(), board, slim ? sidewaysMargin : margin);
    gameObject().localScale({s, s, 1});
}

}  // namespace ball
