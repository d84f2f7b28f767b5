// Two columns for a tall panel in a sideways window.
#include "common/ui/sideways_columns.h"

#include <algorithm>

#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace common {

namespace {

bool centred(const eng::RectTransform& r) {
    const eng::Vec2 c{0.5f, 0.5f};
    return r.anchorMin().x == c.x && r.anchorMin().y == c.y && r.anchorMax().x == c.x &&
           r.anchorMax().y == c.y && r.pivot().x == c.x && r.pivot().y == c.y;
}

}  // namespace

void SidewaysColumns::capture(eng::RectTransform& panel) {
    captured_ = true;
    size_ = panel.sizeDelta();
    for (const auto& child : gameObject().children()) {
        eng::RectTransform* r = child->rect();
        if (r && centred(*r))
            rows_.push_back(
                {eng::Ref<eng::RectTransform>(r), r->anchoredPosition(), r->sizeDelta()});
    }
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return a.position.y > b.position.y; });
}

void SidewaysColumns::arrange() {
    eng::RectTransform* panel = gameObject().rect();
    const eng::GameObject* parent = gameObject().parent();
    const eng::RectTransform* room = parent ? parent->rect() : nullptr;
    if (!panel || !room) return;
    // Nothing to measure before the first layout.
    const eng::Vec2 space{room->size().x - 2 * margin, room->size().y - 2 * margin};
    if (space.x <= 0 || space.y <= 0) return;
    if (!captured_) capture(*panel);
    const eng::ScreenInfo s = engine().screen();
    const bool want = IsSideways(s.width, s.height) && rows_.size() > 2 && size_.y > space.y;
    if (want == tried_ && (!want || (space.x == space_.x && space.y == space_.y))) return;
    tried_ = want;
    space_ = space;
    restore(*panel);
    if (want) toColumns(*panel, space);
}

void SidewaysColumns::restore(eng::RectTransform& panel) {
    columns_ = false;
    panel.sizeDelta(size_);
    for (const Row& row : rows_)
        if (eng::RectTransform* r = row.rect.get()) r->place(row.position, row.size);
}

namespace {

// The rows from `first` on in bands (those that overlap in height kept together), split where
// the taller column is the shortest.
struct Split {
    struct Band {
        size_t first, last;  // rows [first, last)
        float top, bottom;
    };
    std::vector<Band> bands;
    size_t at = 0;  // the first band of the right column
    float tallest = 0;
};

template <class Rows>
Split splitRows(const Rows& rows, size_t first) {
    Split s;
    for (size_t i = first; i < rows.size(); ++i) {
        if (!s.bands.empty() && rows[i].top() > s.bands.back().bottom) {
            s.bands.back().last = i + 1;
            s.bands.back().bottom = std::min(s.bands.back().bottom, rows[i].bottom());
        } else {
            s.bands.push_back({i, i + 1, rows[i].top(), rows[i].bottom()});
        }
    }
    s.tallest = 1e9f;
    for (size_t k = 1; k < s.bands.size(); ++k) {
        const float tallest = std::max(s.bands.front().top - s.bands[k - 1].bottom,
                                       s.bands[k].top - s.bands.back().bottom);
        if (tallest < s.tallest) s.tallest = tallest, s.at = k;
    }
    return s;
}

}  // namespace

void SidewaysColumns::toColumns(eng::RectTransform& panel, eng::Vec2 room) {
    const Row& title = rows_.front();
    // The panel's own frame above the title and below the last row, no deeper than kEdge.
    const float topMargin = std::min(kEdge, size_.y / 2 - title.top());
    // The title across both columns, or, when that is still too tall, atop the left one.
    Split split = splitRows(rows_, 1);
    float bottomMargin = std::min(kEdge, std::max(0.f, split.bands.back().bottom + size_.y / 2));
    float height =
        topMargin + (title.top() - split.bands.front().top) + split.tallest + bottomMargin;
    bool spans = true;
    if (height > room.y || split.at == 0) {
        Split under = splitRows(rows_, 0);
        if (under.at > 0) {
            split = under;
            spans = false;
            height = topMargin + split.tallest + bottomMargin;
        }
    }
    if (split.at == 0) return;
    const float width = std::min(room.x, 2 * size_.x + gap);
    const float offset = std::min(width / 4, (size_.x + gap) / 2);
    // Where the rows stand from the panel's new top, as they stood from its old one.
    const float lift = (height - size_.y) / 2 + (size_.y / 2 - title.top() - topMargin);
    const float rise = split.bands.front().top - split.bands[split.at].top;
    panel.sizeDelta({width, height});
    if (spans)
        if (eng::RectTransform* r = title.rect.get())
            r->place({title.position.x, title.position.y + lift}, title.size);
    for (size_t k = 0; k < split.bands.size(); ++k) {
        const bool right = k >= split.at;
        for (size_t i = split.bands[k].first; i < split.bands[k].last; ++i) {
            const Row& row = rows_[i];
            eng::RectTransform* r = row.rect.get();
            if (!r) continue;
            r->place({row.position.x + (right ? offset : -offset),
                      row.position.y + lift + (right ? rise : 0)},
                     row.size);
        }
    }
    columns_ = true;
}

}  // namespace common
