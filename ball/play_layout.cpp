// The play screen's arrangement by screen shape.
#include "ball/play_layout.h"

#include "engine/core/engine.h"

namespace ball {

void PlayLayout::arrange(bool always) {
    const eng::ScreenInfo screen = engine().screen();
    const bool wide = screen.width > screen.height;
    // A square screen counts as portrait. The onUpdate call stops here until the shape flips;
    // onStart forces the pass because landscape_ begins false and a portrait screen would
    // otherwise look already arranged.
    if (!always && wide == landscape_) return;
    landscape_ = wide;
    eng::RectTransform* h = header.get();
    eng::RectTransform* c = controls.get();
    eng::RectTransform* b = boardArea.get();
    if (!h || !c || !b) return;
    if (wide) {
        h->anchors({0, 1}, {0, 1}).pivot({0, 1});
        h->place({0, 0}, headerSize);
        c->anchors({0, 0}, {0, 0}).pivot({0.5f, 0});
        // The pivot is the bottom centre, so half the header's width centres the controls under
        // it: 540 by default, spanning 40 to 1040.
        c->place({headerSize.x / 2, 0}, controlsSize);
        b->stretch(headerSize.x, 0, 0, 0);
    } else {
        h->anchors({0.5f, 1}, {0.5f, 1}).pivot({0.5f, 1});
        h->place({0, 0}, headerSize);
        c->anchors({0.5f, 0}, {0.5f, 0}).pivot({0.5f, 0});
        c->place({0, 0}, controlsSize);
        b->stretch(0, controlsSize.y, 0, headerSize.y);
    }
}

}  // namespace ball
