// Dragging, coasting and springing content inside a viewport.
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/smooth_damp.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
// Moves a content rectangle by rewriting its anchored position, on a drag, a wheel notch or a
// request from code, and coasts or springs it each frame. contentBounds and viewBounds give both
// boxes in the space of the content's parent, and offsetFor turns them into the correction that
// brings the content back inside. New positions go through setContentPosition, which also tells
// listeners. onBeginDrag records the start that onDrag measures from, and onUpdate samples the
// drag speed that carries the content on after onEndDrag.
float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Pulling past an end moves the content less and less, never past the viewport's size.
float rubber(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it: an overshoot of 100 in a view of 100
    // gives about 35.
    const float pulled = (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
    return overshoot < 0 ? -pulled : pulled;
}

// The other components of the object that handle H, in order.
template <class H, class F>
void forward(const Behaviour& self, F&& f) {
    for (auto& c : self.gameObject().components()) {
        // Skipping self matters: the scroll view implements these handler interfaces too and would
        // call itself without end.
        if (c.get() == &self || c->destroying()) continue;
        auto* h = dynamic_cast<H*>(c.get());
        if (!h) continue;
        if (c->isBehaviour() && !static_cast<Behaviour*>(c.get())->isActiveAndEnabled()) continue;
        f(*h);
    }
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject().rect();
}

// Although const, this rewrites the content's stored local rectangle through layout(), so a
// position set a moment ago already counts. Without a content or a parent rectangle the bounds are
// empty.
ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content_.get();
    GameObject* parent = c ? c->gameObject().parent() : nullptr;
    if (!parent || !parent->rect()) return {};
    // Laying the content out in its parent's last rectangle gives it at its current position.
    const Vec2 pivot = c->layout(parent->rect()->rect());
    const Rect r = c->rect();
    return {{pivot.x + r.x, pivot.y + r.y}, {pivot.x + r.x + r.w, pivot.y + r.y + r.h}};
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    GameObject* parent = c ? c->gameObject().parent() : nullptr;
    if (!parent || !parent->rect() || !v) return {};
    RectTransform& p = *parent->rect();
    // The viewport is the content's parent, so its local rectangle is already in the wanted space.
    if (&p == v) {
        const Rect r = v->rect();
        return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
    }
    // Another element: go through canvas units.
    const Rect r = v->canvasRect();
    const Vec2 o = p.canvasOrigin(), s = p.canvasScale();
    if (s.x == 0 || s.y == 0) return {};
    // Inverts setCanvasPlacement, where canvas = origin + local * scale; hence the zero check
    // above and, for negative scales, the min and max below.
    const Vec2 a{(r.x - o.x) / s.x, (r.y - o.y) / s.y};
    const Vec2 b{(r.x + r.w - o.x) / s.x, (r.y + r.h - o.y) / s.y};
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The result is zero on an axis that is switched off or already covers the view. With a view of 0
// to 100 and content of -50 to 150, a delta of 60 puts the lower edge at 10, so the offset is -10.
Vec2 ScrollRect::offsetFor(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted || !content_) return offset;
    Bounds c = contentBounds();
    const Bounds v = viewBounds();
    const Vec2 pivot = content_->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (!axis_[axis]) continue;
        float lo = at(c.min, axis) + at(delta, axis), hi = at(c.max, axis) + at(delta, axis);
        const float vlo = at(v.min, axis), vhi = at(v.max, axis);
        // Content smaller than the view behaves as if it were as large, grown around its pivot.
        const float excess = (vhi - vlo) - (hi - lo);
        // Small content thus comes to rest on its pivot's side. Content at 30 to 70 in a view of 0
        // to 100 with pivot 1 grows to -30 to 70, and the offset of 30 brings its top to 100.
        if (excess > 0) {
            lo -= excess * at(pivot, axis);
            hi += excess * (1 - at(pivot, axis));
        }
        // After the growth above the content is at least as large as the view, so at most one edge
        // can be inside it.
        if (lo > vlo)
            at(offset, axis) = vlo - lo;
        else if (hi < vhi)
            at(offset, axis) = vhi - hi;
    }
    return offset;
}

float ScrollRect::normalized(int axis) const {
    const Bounds c = contentBounds(), v = viewBounds();
    const float size = at(c.max, axis) - at(c.min, axis), view = at(v.max, axis) - at(v.min, axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (size <= view) return at(v.min, axis) > at(c.min, axis) ? 1.f : 0.f;
    return (at(v.min, axis) - at(c.min, axis)) / (size - view);
}

// Inverse of normalized(). With 200 units hidden, a view starting at 0 and content at -50, value 1
// gives a delta of -150 and the content starts at -200. The value is not clamped, so one outside 0
// to 1 moves past an end.
void ScrollRect::setNormalized(int axis, float value) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Bounds b = contentBounds(), v = viewBounds();
    const float hidden = (at(b.max, axis) - at(b.min, axis)) - (at(v.max, axis) - at(v.min, axis));
    if (hidden <= 0) return;  // nothing to scroll
    const float delta = at(v.min, axis) - value * hidden - at(b.min, axis);
    if (std::abs(delta) < 0.001f) return;
    Vec2 p = c->anchoredPosition();
    at(p, axis) += delta;
    setContentPosition(p);
}

// Each axis is set on its own, so listeners may be told twice, the first time with only x changed.
void ScrollRect::normalizedPosition(Vec2 p) {
    setNormalized(0, p.x);
    setNormalized(1, p.y);
}

void ScrollRect::setContentPosition(Vec2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    c->anchoredPosition(p);
    if (told_ && p == lastTold_) return;
    // Recorded before the signal goes out, so a listener that sets the same position again returns
    // early instead of recursing.
    told_ = true;
    lastTold_ = p;
    onValueChanged.emit(normalizedPosition());
}

// The parent's x scale serves both axes. The result is always positive, because onDrag divides by
// it.
float ScrollRect::pixelsPerUnit() const {
    RectTransform* c = content_.get();
    GameObject* parent = c ? c->gameObject().parent() : nullptr;
    float scale = 1;
    if (parent && parent->rect()) scale = std::abs(parent->rect()->canvasScale().x);
    if (auto* canvas = gameObject().getInParent<Canvas>()) scale *= canvas->scaleFactor();
    return scale > 0 ? scale : 1;
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (RectTransform* c = content_.get()) {
        dragging_ = true;
        velocity_ = {};
        pointerStart_ = e.pressPosition;  // the content stays under the finger from the press
        contentStart_ = c->anchoredPosition();
        // The first speed sample in onUpdate is measured from here, not from an earlier position.
        previous_ = contentStart_;
    }
    forward<BeginDragHandler>(*this, [&](BeginDragHandler& h) { h.onBeginDrag(e); });
}

void ScrollRect::onDrag(PointerEventData& e) {
    RectTransform* c = content_.get();
    if (dragging_ && c) {
        const Vec2 moved = (e.position - pointerStart_) * (1 / pixelsPerUnit());
        Vec2 p = c->anchoredPosition();
        // Measured from the start of the drag rather than added to the last position, so the
        // resistance applied below does not pile up from event to event.
        for (int axis = 0; axis < 2; ++axis)
            if (axis_[axis]) at(p, axis) = at(contentStart_, axis) + at(moved, axis);
        // offsetFor expects a move relative to the current position, and the content has not been
        // moved yet.
        const Vec2 offset = offsetFor(p - c->anchoredPosition());
        const Bounds v = viewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            if (at(offset, axis) == 0) continue;
            // Clamped takes the whole correction and stops at the end. Elastic goes to the end and
            // then adds back the reduced pull, so 100 past the end of a view of 100 shows as about
            // 35.
            if (movement_ == MovementType::Clamped)
                at(p, axis) += at(offset, axis);
            else if (movement_ == MovementType::Elastic)
                at(p, axis) +=
                    at(offset, axis) + rubber(-at(offset, axis), at(v.max, axis) - at(v.min, axis));
        }
        setContentPosition(p);
    }
    forward<DragHandler>(*this, [&](DragHandler& h) { h.onDrag(e); });
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    // velocity_ is kept on purpose: onUpdate coasts with it from the next frame.
    dragging_ = false;
    forward<EndDragHandler>(*this, [&](EndDragHandler& h) { h.onEndDrag(e); });
}

void ScrollRect::onScroll(PointerEventData& e) {
    bool taken = false;
    // Other handlers are asked first; if there is one, the content stays put here.
    forward<ScrollHandler>(*this, [&](ScrollHandler& h) {
        taken = true;
        h.onScroll(e);
    });
    RectTransform* c = content_.get();
    if (taken || dragging_ || !c || e.scrollLines == 0) return;
    constexpr float kShareOfView = 0.2f;
    const Bounds v = viewBounds();
    // A view that scrolls sideways only takes the vertical wheel: toward the top is toward the
    // start, its left end.
    const int axis = axis_[1] ? 1 : axis_[0] ? 0 : -1;
    if (axis < 0) return;
    const float step = (at(v.max, axis) - at(v.min, axis)) * kShareOfView;
    Vec2 delta;
    // Showing the top means moving the content down, while showing the left end means moving it
    // right, hence the opposite signs. In a view of 300, one notch is 60 units.
    at(delta, axis) = axis == 1 ? -e.scrollLines * step : e.scrollLines * step;
    velocity_ = {};
    const Vec2 from = c->anchoredPosition();
    Vec2 p = from + delta;
    // Content already pulled past an end is left where it is rather than jumped back.
    const Vec2 back = offsetFor(delta);
    for (int a = 0; a < 2; ++a)
        if (at(back, a) != 0 && at(offsetFor({}), a) == 0) at(p, a) += at(back, a);
    setContentPosition(p);
}

// Works on canvas rectangles from the last layout, so a freshly added element must be laid out
// first. It does nothing during a drag, which would overwrite the position anyway.
void ScrollRect::reveal(const RectTransform& element) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    GameObject* parent = c ? c->gameObject().parent() : nullptr;
    if (!c || !v || !parent || !parent->rect() || dragging_) return;
    const Rect view = v->canvasRect(), r = element.canvasRect();
    const Vec2 scale = parent->rect()->canvasScale();
    Vec2 delta;  // in the content's parent space
    for (int axis = 0; axis < 2; ++axis) {
        if (!axis_[axis] || at(scale, axis) == 0) continue;
        const float lo = axis == 0 ? r.x : r.y, hi = lo + (axis == 0 ? r.w : r.h);
        const float vlo = axis == 0 ? view.x : view.y, vhi = vlo + (axis == 0 ? view.w : view.h);
        // Too large to show whole: its top (or left) end shows.
        float shift = 0;
        if (hi - lo > vhi - vlo)
            shift = axis == 1 ? vhi - hi : vlo - lo;
        else if (lo < vlo)
            shift = vlo - lo;
        else if (hi > vhi)
            shift = vhi - hi;
        // The shift is in canvas units; at a parent scale of 2, a shift of 20 moves the content by
        // 10.
        at(delta, axis) = shift / at(scale, axis);
    }
    if (delta == Vec2{}) return;
    velocity_ = {};
    setContentPosition(c->anchoredPosition() + delta + offsetFor(delta));
}

bool ScrollRect::canScroll(int direction) const {
    const int axis = axis_[1] ? 1 : axis_[0] ? 0 : -1;
    if (axis < 0 || !content_) return false;
    const Bounds c = contentBounds(), v = viewBounds();
    constexpr float kSlack = 0.5f;  // units: closer to an end than this is at it
    // Content that exceeds the view by no more than the slack counts as fitting, so neither
    // direction is offered.
    if (at(c.max, axis) - at(c.min, axis) <= at(v.max, axis) - at(v.min, axis) + kSlack)
        return false;
    // Toward the end shows what lies below (or right of) the view.
    if (axis == 1)
        return direction > 0 ? at(c.min, 1) < at(v.min, 1) - kSlack
                             : at(c.max, 1) > at(v.max, 1) + kSlack;
    return direction > 0 ? at(c.max, 0) > at(v.max, 0) + kSlack
                         : at(c.min, 0) < at(v.min, 0) - kSlack;
}

void ScrollRect::scrollStep(int direction) {
    PointerEventData e;
    // Wheel lines are positive toward the start, the reverse of direction.
    e.scrollLines = direction > 0 ? -1.f : 1.f;
    onScroll(e);  // a paging helper on this object turns a page instead
}

void ScrollRect::onDisable() {
    // A drag cut off by disabling must not hold back coasting and springing once the view is
    // enabled again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::onUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    // Unscaled time keeps the motion independent of the game's time scale.
    const float dt = engine().time().unscaledDeltaTime();
    Vec2 p = c->anchoredPosition();
    if (!told_ || p != lastTold_) setContentPosition(p);  // moved by other code
    // Also protects the division by dt below; previous_ stays as it was, so the movement counts in
    // the next frame that has a duration.
    if (dt <= 0) return;

    // A zero delta asks how far the content is out of place right now.
    const Vec2 offset = offsetFor({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& v = at(velocity_, axis);
            if (!axis_[axis]) {
                v = 0;
            } else if (movement_ == MovementType::Elastic && at(offset, axis) != 0) {
                const float target = at(p, axis) + at(offset, axis);
                at(p, axis) = smoothDamp(at(p, axis), target, v, elasticity_, dt);
                // Half a unit from the end is no visible distance: settle there.
                if (std::abs(target - at(p, axis)) < 0.5f) at(p, axis) = target, v = 0;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135, a
                // speed of 1000 falls to 135 after one second, in one step or in many.
                v *= std::pow(deceleration_, dt);
                // Decay alone would never reach zero, and the content would keep creeping and
                // telling listeners.
                if (std::abs(v) < 1) v = 0;
                at(p, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped) p = p + offsetFor(p - c->anchoredPosition());
        setContentPosition(p);
    }
    if (dragging_ && inertia_) {
        const Vec2 now = (p - previous_) * (1 / dt);
        // Blends the new speed in over several frames, so one jerky frame does not decide the
        // throw: 0.02 s gives a weight of 0.2. The cap keeps long frames from overshooting the
        // measured speed.
        const float t = std::min(1.f, dt * 10);
        velocity_ = velocity_ + (now - velocity_) * t;
    }
    previous_ = p;
}

}  // namespace eng
