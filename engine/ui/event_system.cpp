// Pointer routing to interface elements.
#include "engine/ui/event_system.h"

#include "engine/core/engine.h"

namespace eng {

// Turns a frame's wheel and pointer samples into handler calls, hit-testing against the targets in
// their drawing order. A press settles which element is pressed and which one drags; later moves
// and the release act on those two, wherever the pointer has gone. Both are kept as Refs and read
// again between calls, since a handler may destroy them.
GameObject* EventSystem::raycast(Vec2 p) const {
    // Backwards, because later targets are drawn on top; a dead or inactive one is passed over, so
    // the one beneath can be hit.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->screen.contains(p))
            if (GameObject* g = it->object.get(); g && g->activeInHierarchy()) return g;
    return nullptr;
}

bool EventSystem::interactable(const GameObject& object) const {
    for (auto& t : targets_)
        if (t.object.get() == &object) return t.interactable;
    // An object that is not among the targets counts as usable.
    return true;
}

void EventSystem::process(Engine& engine) {
    using Phase = PointerSample::Phase;
    focus_.process(engine);
    for (const WheelSample& w : engine.input().wheel()) {
        GameObject* hit = raycast(w.position);
        if (!hit) continue;
        if (auto* h = findHandler<ScrollHandler>(hit)) {
            PointerEventData e;
            e.position = e.pressPosition = w.position;
            e.scrollLines = w.lines;
            h->onScroll(e);
        }
    }
    for (const PointerSample& s : engine.input().samples()) {
        data_.delta = s.position - data_.position;
        data_.position = s.position;
        if (s.phase == Phase::Down) {
            data_.pressPosition = s.position;
            // The jump from the previous sample's position is not movement of this press.
            data_.delta = {};
            data_.dragging = false;
            dragStarted_ = false;
            GameObject* hit = raycast(s.position);
            pressed_ = hit;
            dragging_ = nullptr;
            if (!hit) continue;
            // A screen that becomes usable under a held finger does not get its release.
            pressUsable_ = interactable(*hit);
            GameObject* holder = nullptr;
            if (auto* h = findHandler<PointerDownHandler>(hit, &holder)) h->onPointerDown(data_);
            // An element with only an end-drag handler never becomes the drag's receiver.
            if (findHandler<DragHandler>(hit, &holder) ||
                findHandler<BeginDragHandler>(hit, &holder))
                dragging_ = holder;
        } else if (s.phase == Phase::Move) {
            GameObject* drag = dragging_.get();
            if (!drag) continue;
            // Distance is measured from the press, not the last sample: with a threshold of 10,
            // moves of 6 and then 5 pixels the same way start the drag on the second, which also
            // gets onDrag.
            if (!dragStarted_ && (s.position - data_.pressPosition).length() >= threshold_) {
                dragStarted_ = true;
                data_.dragging = true;
                if (auto* h = findHandler<BeginDragHandler>(drag)) h->onBeginDrag(data_);
            }
            if (dragStarted_)
                if (auto* h = findHandler<DragHandler>(dragging_.get())) h->onDrag(data_);
        } else {
            GameObject* press = pressed_.get();
            if (press)
                if (auto* h = findHandler<PointerUpHandler>(press)) h->onPointerUp(data_);
            // Once a drag has started, the release ends it and makes no click.
            if (dragStarted_) {
                if (GameObject* drag = dragging_.get())
                    if (auto* h = findHandler<EndDragHandler>(drag)) h->onEndDrag(data_);
            } else if (press = pressed_.get(); press) {
                // A click needs the release over the element that was pressed.
                GameObject* clickHolder = nullptr;
                auto* click = findHandler<PointerClickHandler>(press, &clickHolder);
                GameObject* over = raycast(s.position);
                bool inside = false;
                // Walking up from the element under the release lets a button's child, such as its
                // label, count as the button.
                for (GameObject* g = over; g; g = g->parent())
                    if (g == clickHolder) inside = true;
                if (click && inside && pressUsable_) click->onPointerClick(data_);
            }
            pressed_ = nullptr;
            dragging_ = nullptr;
            dragStarted_ = false;
            data_.dragging = false;
        }
    }
}

}  // namespace eng
