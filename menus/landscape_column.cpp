// The column a screen takes in landscape.
#include "menus/landscape_column.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace menus {

void LandscapeColumn::arrange(bool always) {
    const eng::ScreenInfo s = engine().screen();
    const bool wide = IsLandscape(s.width, s.height);
    if (!always && wide == landscape_) return;
    landscape_ = wide;
    eng::RectTransform* r = gameObject().rect();
    if (!r) return;
    if (wide) {
        r->anchors({0, 0}, {0, 1}).pivot({0, 0.5f});
        r->place({0, 0}, {width, 0});
    } else {
        r->pivot({0.5f, 0.5f});
        r->stretch();
    }
}

}  // namespace menus
