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
    if (!captured_) capture(*panel);
    const eng::ScreenInfo s = engine().screen();
    const bool want =
        IsSideways(s.width, s.height) && rows_.size() > 2 && size_.y > room->size().y - 2 * margin;
    if (want == columns_) return;
    columns_ = want;
    if (want)
        toColumns(*panel);
    else
        restore(*panel);
}

void SidewaysColumns::restore(eng::RectTransform& panel) {
    panel.sizeDelta(size_);
    for (const Row& row : rows_)
        if (eng::RectTransform* r = row.rect.get()) r->place(row.position, row.size);
}

void SidewaysColumns::toColumns(eng::RectTransform& panel) {
    // Bands: the rows below the title, those that overlap in height kept together.
    struct Band {
        size_t first, last;  // rows_[first..last)
        float top, bottom;
    };
    std::vector<Band> bands;
    for (size_t i = 1; i < rows_.size(); ++i) {
        if (!bands.empty() && rows_[i].top() > bands.back().bottom) {
            bands.back().last = i + 1;
            bands.back().bottom = std::min(bands.back().bottom, rows_[i].bottom());
        } else {
            bands.push_back({i, i + 1, rows_[i].top(), rows_[i].bottom()});
        }
    }
    if (bands.size() < 2) return;
    // The split that makes the taller column the shortest.
    size_t split = 1;
    float best = 1e9f;
    for (size_t k = 1; k < bands.size(); ++k) {
        const float tallest =
            std::max(bands.front().top - bands[k - 1].bottom, bands[k].top - bands.back().bottom);
        if (tallest < best) best = tallest, split = k;
    }
    const Row& title = rows_.front();
    const float topMargin = size_.y / 2 - title.top();
    const float bottomMargin = bands.back().bottom + size_.y / 2;
    const float height =
        topMargin + (title.top() - bands.front().top) + best + std::max(0.f, bottomMargin);
    const float width = std::min(maxWidth, 2 * size_.x);
    const float lift = (height - size_.y) / 2;  // keeps the rows where they were from the top
    const float rise = bands.front().top - bands[split].top;
    panel.sizeDelta({width, height});
    if (eng::RectTransform* r = title.rect.get())
        r->place({title.position.x, title.position.y + lift}, title.size);
    for (size_t k = 0; k < bands.size(); ++k) {
        const bool right = k >= split;
        for (size_t i = bands[k].first; i < bands[k].last; ++i) {
            const Row& row = rows_[i];
            eng::RectTransform* r = row.rect.get();
            if (!r) continue;
            r->place({row.position.x + (right ? width : -width) / 4,
                      row.position.y + lift + (right ? rise : 0)},
                     row.size);
        }
    }
}

}  // namespace common
