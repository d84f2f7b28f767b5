// Where the level pages' view, number and arrows go in landscape.
#include "menus/landscape_pages.h"

#include <algorithm>

#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "menus/landscape_column.h"

namespace menus {

LandscapePages::Placement LandscapePages::of(const eng::RectTransform& r) {
    return {r.anchorMin(), r.anchorMax(), r.pivot(), r.anchoredPosition(), r.sizeDelta()};
}

void LandscapePages::put(eng::RectTransform& r, const Placement& p) {
    r.anchors(p.anchorMin, p.anchorMax).pivot(p.pivot);
    r.place(p.position, p.size);
}

void LandscapePages::arrange() {
    eng::RectTransform* own = gameObject().rect();
    eng::RectTransform* barRect = bar.get();
    eng::RectTransform* prev = previous.get();
    eng::RectTransform* nextRect = next.get();
    if (!own || !barRect || !prev || !nextRect) return;
    if (!kept_) {
        // The builder's places are the portrait ones.
        for (const auto& v : views) portraitViews_.push_back(v ? of(*v) : Placement{});
        portraitBar_ = of(*barRect);
        portraitPrevious_ = of(*prev);
        portraitNext_ = of(*nextRect);
        kept_ = true;
    }
    const eng::ScreenInfo s = engine().screen();
    const bool wide = IsLandscape(s.width, s.height);
    const eng::Vec2 room = own->size();
    if (wide == landscape_ && (!wide || room == room_)) return;
    landscape_ = wide;
    room_ = room;
    if (!wide) {
        for (size_t i = 0; i < views.size(); ++i)
            if (eng::RectTransform* v = views[i].get()) {
                put(*v, portraitViews_[i]);
                v->gameObject().localScale({1, 1, 1});
            }
        put(*barRect, portraitBar_);
        put(*prev, portraitPrevious_);
        put(*nextRect, portraitNext_);
        prev->gameObject().localScale({1, 1, 1});
        nextRect->gameObject().localScale({1, 1, 1});
        return;
    }
    if (room.x <= 0 || room.y <= 0) {
        landscape_ = false;  // not laid out yet: again next frame
        return;
    }
    // The page fills the height between the number's strip and the title bar, and leaves room
    // for an arrow and a margin on each side.
    const float given = std::max(portraitPrevious_.size.x, portraitNext_.size.x);
    const float grow = given > 0 ? std::max(1.f, landscapeArrow / given) : 1.f;
    const float arrow = given * grow;
    // Held sideways the page takes some of the title bar's and the number's room too.
    const bool turned = common::IsSideways(s.width, s.height);
    const float strip = turned && sidewaysNumberStrip > 0 ? sidewaysNumberStrip : numberStrip;
    const float top = turned && sidewaysTopRoom > 0 ? sidewaysTopRoom : topRoom;
    const float bottom = bottomRoom + strip;
    const float height = std::max(1.f, room.y - bottom - top);
    const float width = std::max(1.f, room.x - 2 * (arrow + 60));
    const float scale = std::max(0.5f, std::min(height / page.y, width / page.x));
    const float centre = bottom + height / 2;
    for (const auto& ref : views)
        if (eng::RectTransform* v = ref.get()) {
            v->anchor({0.5f, 0}).pivot({0.5f, 0.5f});
            v->place({0, centre}, {page.x, height / scale});
            v->gameObject().localScale({scale, scale, 1});
        }
    barRect->anchor({0.5f, 0}).pivot({0.5f, 0.5f});
    barRect->place({0, bottomRoom + strip / 2}, {portraitBar_.size.x, strip});
    // The arrows, children of the bar, beside the page at its middle height.
    const float side = page.x * scale / 2 + 30 + arrow / 2;
    const float up = centre - (bottomRoom + strip / 2);
    prev->anchoredPosition({-side, up});
    nextRect->anchoredPosition({side, up});
    prev->gameObject().localScale({grow, grow, 1});
    nextRect->gameObject().localScale({grow, grow, 1});
}

}  // namespace menus
