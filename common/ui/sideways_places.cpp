// Moves elements between their sideways places and their builder's.
#include "common/ui/sideways_places.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"

namespace common {

namespace {

SidewaysPlaces::Place placeOf(const eng::RectTransform& r) {
    return {r.anchorMin(), r.anchorMax(), r.pivot(), r.anchoredPosition(), r.sizeDelta()};
}

void put(eng::RectTransform& r, const SidewaysPlaces::Place& p) {
    r.anchors(p.anchorMin, p.anchorMax).pivot(p.pivot);
    r.place(p.position, p.size);
}

}  // namespace

bool IsSideways(int width, int height) {
    // Without the height check a 0 by 0 window would pass the comparison, as 0 >= 0, and count as
    // sideways.
    return height > 0 &&
           static_cast<float>(width) >= eng::Canvas::kSidewaysAspect * static_cast<float>(height);
}

void SidewaysPlaces::add(eng::RectTransform& r, const Place& sideways) {
    // The present place is read before put moves the element; in the other order, an add while
    // sideways would record the sideways place as both.
    entries_.push_back({eng::Ref<eng::RectTransform>(&r), placeOf(r), sideways});
    if (sideways_) put(r, sideways);
}

void SidewaysPlaces::arrange(bool always) {
    const eng::ScreenInfo s = engine().screen();
    const bool turned = IsSideways(s.width, s.height);
    // A forced call goes on even when the shape is unchanged, so onStart places every entry and
    // raises onTurn in an upright window too.
    if (!always && turned == sideways_) return;
    // Set before onTurn runs, so a callback that reads sideways() or calls add() meets the new
    // shape.
    sideways_ = turned;
    for (Entry& e : entries_)
        if (eng::RectTransform* r = e.rect.get()) put(*r, turned ? e.sideways : e.other);
    if (onTurn) onTurn(turned);
}

}  // namespace common
