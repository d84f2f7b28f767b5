// Shrinks a tall panel into a sideways window.
#include "common/ui/fit_height.h"

#include <algorithm>

#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace common {

// Compares the panel's height with the element's own less both margins, and scales evenly,
// returning to 1 once the panel fits.
void FitHeight::fit() {
    eng::RectTransform* own = gameObject().rect();
    const eng::RectTransform* p = panel.get();
    if (!own || !p) return;
    const eng::ScreenInfo s = engine().screen();
    float scale = 1;
    const float room = own->size().y - 2 * margin, tall = p->size().y;
    // An element 400 high with margin 10 leaves room 380, so a 760 panel gives 0.5.
    if (IsSideways(s.width, s.height) && room > 0 && tall > room) scale = room / tall;
    if (gameObject().localScale().x != scale) gameObject().localScale({scale, scale, 1});
}

}  // namespace common
