// Interface pointer events and the handler interfaces components implement to receive them.
// The event goes to the first component that handles it, from the element hit up to the root.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace eng {

struct PointerEventData {
    Vec2 position;       // screen pixels, y up
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous event
    bool dragging = false;
    float scrollLines = 0;  // a wheel's notches, positive toward the top of a list (onScroll)
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};

// The mouse wheel over the element (or a child without a handler of its own).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEventData& e) = 0;
};

// The first enabled component of type H on the object or its ancestors, with its object.
template <class H>
H* findHandler(GameObject* from, GameObject** holder = nullptr) {
    for (GameObject* g = from; g; g = g->parent()) {
        for (auto& c : g->components()) {
            auto* h = dynamic_cast<H*>(c.get());
            if (!h || c->destroying()) continue;
            if (c->isBehaviour() && !static_cast<Behaviour*>(c.get())->isActiveAndEnabled())
                continue;
            if (holder) *holder = g;
            return h;
        }
    }
    return nullptr;
}

}  // namespace eng
