// The level pages in landscape: the page arrows move to the page's sides, the page number under
// it, and the page grows into the height the arrows' bar gave up. In portrait every element
// keeps the place its builder gave it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace menus {

class LandscapePages : public eng::Behaviour {
public:
    // Scene data: each pack's page view, the bar with the page number, and its two arrows.
    std::vector<eng::Ref<eng::RectTransform>> views;
    eng::Ref<eng::RectTransform> bar, previous, next;
    // Canvas units of the safe area: the room kept free below (the banner's) and above (the
    // title bar), the page's own size, and the number's strip in landscape.
    float bottomRoom = 0, topRoom = 0;
    eng::Vec2 page{960, 1380};
    float numberStrip = 100;
    // Held sideways (a phone in landscape): the title bar's and the number's room; 0: as above.
    float sidewaysTopRoom = 0, sidewaysNumberStrip = 0;
    // The arrows' side in landscape, where a phone's short side makes canvas units small.
    float landscapeArrow = 0;

    bool landscape() const { return landscape_; }
    void onStart() override { arrange(); }
    void onUpdate() override { arrange(); }

private:
    struct Placement {
        eng::Vec2 anchorMin, anchorMax, pivot, position, size;
    };
    static Placement of(const eng::RectTransform& r);
    static void put(eng::RectTransform& r, const Placement& p);
    void arrange();

    bool landscape_ = false;
    bool kept_ = false;
    eng::Vec2 room_{};  // the safe area's size the landscape places were made for
    std::vector<Placement> portraitViews_;
    Placement portraitBar_{}, portraitPrevious_{}, portraitNext_{};
};

}  // namespace menus
