// Paging: slots, page positions, snapping, fast swipes and the smooth move.
#include "menus/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/smooth_damp.h"
#include "engine/ui/layout_rebuilder.h"
#include "shell/multiple_window.h"

namespace menus {

// Pages a scroll view by moving its content. Initialized builds the slots, ComputePagePositions
// works out where the content stands for each page, SetPage jumps there, and LerpToPage sets a
// target that onUpdate glides to. The end of a drag and a turn of the wheel both go through
// LerpToPage and then switch the scroll view off; arrival, a jump or a new drag switches it on
// again. currentPage changes when a glide starts, so during one it already names the page being
// approached.
void ScrollSnapRect::onCreate() {
    if (!scrollRectComponent) scrollRectComponent = gameObject().get<eng::ScrollRect>();
    if (!rectScrollRect) rectScrollRect = gameObject().rect();
    if (!container) container = Content();
}

eng::RectTransform* ScrollSnapRect::Content() const {
    eng::ScrollRect* s = scrollRectComponent.get();
    return s ? s->content() : nullptr;
}

float ScrollSnapRect::ViewWidth() const {
    if (eng::RectTransform* r = rectScrollRect.get()) return r->rect().w;
    eng::ScrollRect* s = scrollRectComponent.get();
    return s && s->viewport() ? s->viewport()->rect().w : 0;
}

// Can be called again to change the number of pages: the old slots are destroyed first, along with
// whatever was parented into them. The actions go too, so AddAction has to come after this call.
// currentPage is not reset here.
void ScrollSnapRect::Initialized(int32_t pages) {
    // Registers once however often the pages are rebuilt; while no MultipleWindow exists the flag
    // stays false and the next call tries again.
    if (!registered_)
        if (shell::MultipleWindow* windows = shell::MultipleWindow::instance.get()) {
            windows->AddWindowChange(*this);
            registered_ = true;
        }
    for (auto& slot : dataObjects)
        if (eng::RectTransform* r = slot.get()) r->gameObject().destroy();
    dataObjects.clear();
    actions.clear();
    totalPage = std::max(0, pages);
    container = Content();
    eng::RectTransform* content = container.get();
    eng::GridLayoutGroup* grid = gridLayoutGroup.get();
    if (!content || !grid) return;
    for (int32_t i = 1; i <= totalPage; ++i) {
        eng::GameObject& g = content->gameObject().createChild("page_" + std::to_string(i));
        auto& r = g.add<eng::RectTransform>();
        r.sizeDelta(grid->cellSize());
        dataObjects.emplace_back(r);
    }
    // The view's own rect is laid out first because UpdatePadding reads its width, and the content
    // after that because the padding feeds its layout.
    if (eng::RectTransform* own = rectScrollRect.get()) eng::LayoutRebuilder::forceRebuild(*own);
    UpdatePadding();
    eng::LayoutRebuilder::forceRebuild(*content);
    _lerp = false;
    ComputePagePositions();
    container = Content();
}

void ScrollSnapRect::UpdatePadding() {
    eng::GridLayoutGroup* grid = gridLayoutGroup.get();
    eng::RectTransform* content = Content();
    if (!grid || !content) return;
    const float view = ViewWidth();
    const float cell = grid->cellSize().x, spacing = grid->spacing().x;
    // Equal padding on both sides centres a page: a view of 800 and a cell of 600 give 100 each.
    // This runs every frame, so padding and width are written only when they differ.
    const int pad = static_cast<int>(std::floor((view - cell) / 2));
    eng::RectOffset p = grid->padding();
    if (p.left != pad || p.right != pad) {
        p.left = p.right = pad;
        grid->padding(p);
    }
    // Content as wide as the pages' row plus one view less one page: the last page's right edge
    // meets the view's right edge exactly when it is shown.
    const float pages = static_cast<float>(std::max(1, totalPage));
    // With that view and cell, a spacing of 50 and three pages, the width is 2 * 650 + 800 = 2100.
    // The last page stands at -1300, which puts the content's right edge at 800, the view's own.
    const float width = (pages - 1) * (cell + spacing) + view;
    if (content->sizeDelta().x != width) content->sizeDelta({width, content->sizeDelta().y});
}

// Page i needs the content moved left by i pitches: cells of 600 with a spacing of 50 give 0,
// -650, -1300. The padding shifts all pages alike, so it does not enter. The content's present y
// is kept, so paging does not move it vertically.
void ScrollSnapRect::ComputePagePositions() {
    _pagePositions.clear();
    eng::GridLayoutGroup* grid = gridLayoutGroup.get();
    if (!grid) return;
    const float pitch = grid->cellSize().x + grid->spacing().x;
    const float y = Content() ? Content()->anchoredPosition().y : 0;
    for (int32_t i = 0; i < totalPage; ++i)
        _pagePositions.push_back({-pitch * static_cast<float>(i), y});
}

// Positions are recomputed before SetPage reads them. In the middle of a glide this lands at once
// on the page the glide was heading for.
void ScrollSnapRect::WindowChangeUpdate() {
    UpdatePadding();
    ComputePagePositions();
    SetPage(currentPage);
}

void ScrollSnapRect::SetContentPosition(eng::Vec2 p) {
    if (eng::RectTransform* c = Content()) c->anchoredPosition(p);
}

// Jumps without calling the page-change action, which LerpToPage alone does.
void ScrollSnapRect::SetPage(int32_t index) {
    if (_pagePositions.empty()) return;
    // The empty check above has to come first: with no pages the upper bound would be -1, below
    // the lower one, which clamp does not allow.
    index = std::clamp(index, 0, static_cast<int32_t>(_pagePositions.size()) - 1);
    SetContentPosition(_pagePositions[static_cast<size_t>(index)]);
    currentPage = index;
    // A jump ends any glide, and with it the pause of the scroll view.
    if (_lerp) {
        _lerp = false;
        if (eng::ScrollRect* s = scrollRectComponent.get()) {
            s->enabled(true);
            s->stopMovement();
        }
    }
}

// An index past either end is clamped, so a swipe beyond the last page glides back to it. The
// action is called even when the page stays the same, and after currentPage is set, so it reads
// the new page.
void ScrollSnapRect::LerpToPage(int32_t index) {
    if (_pagePositions.empty()) return;
    index = std::clamp(index, 0, static_cast<int32_t>(_pagePositions.size()) - 1);
    _lerpTo = _pagePositions[static_cast<size_t>(index)];
    velocity = {};
    _lerp = true;
    currentPage = index;
    if (!actions.empty() && actions.front()) actions.front()();
}

int32_t ScrollSnapRect::GetNearestPage() const {
    eng::RectTransform* c = Content();
    if (!c || _pagePositions.empty()) return currentPage;
    const eng::Vec2 at = c->anchoredPosition();
    int32_t nearest = currentPage;
    float best = 0;
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        const eng::Vec2 d = _pagePositions[i] - at;
        const float sq = d.x * d.x + d.y * d.y;
        // The strict comparison gives a tie to the lower page: with pages at 0 and -650, content
        // at -325 yields page 0 and at -400 page 1.
        if (i == 0 || sq < best) {
            best = sq;
            nearest = static_cast<int32_t>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::AddParent(eng::RectTransform& rect, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(dataObjects.size())) return;
    eng::RectTransform* slot = dataObjects[static_cast<size_t>(index)].get();
    if (!slot) return;
    rect.gameObject().setParent(&slot->gameObject(), false);
    rect.anchors({0, 0}, {1, 1});
    rect.anchoredPosition({0, 0});
    rect.sizeDelta({0, 0});
}

void ScrollSnapRect::onUpdate() {
    UpdatePadding();
    if (!_lerp) return;
    eng::RectTransform* c = Content();
    if (!c) {
        _lerp = false;
        return;
    }
    const float dt = engine().time().deltaTime();
    eng::Vec2 p = c->anchoredPosition();
    p.x = eng::smoothDamp(p.x, _lerpTo.x, velocity.x, smoothScroll, dt);
    p.y = eng::smoothDamp(p.y, _lerpTo.y, velocity.y, smoothScroll, dt);
    c->anchoredPosition(p);
    // Damping only creeps toward its target, so within one unit the content is put exactly on it
    // and the scroll view gets control back, with any leftover speed stopped.
    if ((p - _lerpTo).length() < 1) {
        c->anchoredPosition(_lerpTo);
        _lerp = false;
        if (eng::ScrollRect* s = scrollRectComponent.get()) {
            s->enabled(true);
            s->stopMovement();
        }
    }
}

void ScrollSnapRect::onBeginDrag(eng::PointerEventData& e) {
    // Clearing this makes the next onDrag record a fresh start time and position.
    _dragging = false;
    _lerp = false;
    eng::ScrollRect* s = scrollRectComponent.get();
    if (s && !s->enabled()) {
        // The drag began during a glide, with the scroll view switched off: switch it on and let
        // it take the drag, so the content follows the finger; it hands the event back here.
        s->enabled(true);
        // The scroll view's handler calls back into this one; the flag keeps that nested call from
        // forwarding again.
        if (!forwarding_) {
            forwarding_ = true;
            s->onBeginDrag(e);
            forwarding_ = false;
        }
    }
}

void ScrollSnapRect::onDrag(eng::PointerEventData& /*e*/) {
    if (_dragging) return;
    _dragging = true;
    _timeStamp = engine().time().unscaledTime();
    if (eng::RectTransform* c = Content()) _startPosition = c->anchoredPosition();
}

void ScrollSnapRect::onEndDrag(eng::PointerEventData& /*e*/) {
    eng::RectTransform* c = Content();
    if (!c) return;
    // Positive when the content moved left, toward the next page. From 0 to -150 in 0.2 seconds
    // passes both default thresholds and turns a page, though the nearest page could still be the
    // old one; a slower drag settles on the nearest.
    const float d = _startPosition.x - c->anchoredPosition().x;
    const double held = engine().time().unscaledTime() - _timeStamp;
    if (_dragging && held < fastSwipeThresholdTime &&
        std::abs(d) > static_cast<float>(fastSwipeThresholdDistance)) {
        LerpToPage(d > 0 ? currentPage + 1 : currentPage - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    // No coasting: the glide alone brings the page in.
    if (eng::ScrollRect* s = scrollRectComponent.get()) s->enabled(false);
    _dragging = false;
}

}  // namespace menus

namespace menus {

void ScrollSnapRect::onScroll(eng::PointerEventData& e) {
    if (_dragging) return;
    // A touchpad sends fractions of a notch: they add up to a page.
    wheelCarry_ += e.scrollLines;
    if (std::abs(wheelCarry_) < 1) return;
    const int32_t toward = wheelCarry_ > 0 ? -1 : 1;
    // The remainder is dropped: three steps of 0.4 reach 1.2, turn one page and start again from
    // 0. A single large step also turns just one page.
    wheelCarry_ = 0;
    LerpToPage(currentPage + toward);
    if (eng::ScrollRect* s = scrollRectComponent.get()) s->enabled(false);
}

}  // namespace menus
