// A scroll view: dragging moves its content rectangle inside a viewport (usually a child with
// a RectMask and the content below it). On release the content coasts and slows down (inertia
// with a deceleration rate per second), and springs back when pulled past an end (elastic) or
// stops dead at the ends (clamped).
//
// Positions are the content's anchored position in its parent's space. The normalized position
// is 0 at the left or bottom end and 1 at the right or top end, per axis. onValueChanged tells
// the normalized position whenever the content moved, by a drag, by coasting or by other code.
// A wheel notch moves the content a fifth of the view along its axis (the vertical wheel drives
// a view that scrolls sideways only), never past an end; a paging helper on the same object that
// handles the wheel takes it instead.
// The event system sends a drag to one handler only; other drag handlers on this object (a
// paging helper, say) get the same events from the scroll view, after it has moved the content.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class RectTransform;

class ScrollRect : public Behaviour,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void content(RectTransform* r) { content_ = r; }
    // The visible window; this element's own rectangle when none is set.
    RectTransform* viewport() const;
    void viewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return axis_[0]; }
    void horizontal(bool v) { axis_[0] = v; }
    bool vertical() const { return axis_[1]; }
    void vertical(bool v) { axis_[1] = v; }
    MovementType movementType() const { return movement_; }
    void movementType(MovementType m) { movement_ = m; }
    // Seconds the spring takes to bring the content back inside.
    float elasticity() const { return elasticity_; }
    void elasticity(float s) { elasticity_ = s; }
    bool inertia() const { return inertia_; }
    void inertia(bool v) { inertia_ = v; }
    // The share of the speed kept after one second of coasting.
    float decelerationRate() const { return deceleration_; }
    void decelerationRate(float r) { deceleration_ = r; }

    // Units per second, in the content's parent space.
    Vec2 velocity() const { return velocity_; }
    void velocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void normalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalized(0); }
    void horizontalNormalizedPosition(float v) { setNormalized(0, v); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void verticalNormalizedPosition(float v) { setNormalized(1, v); }

    Signal<Vec2> onValueChanged;

    // Moves the content the least that shows the whole of an element inside it (as last laid
    // out), never past an end: the keyboard's focus brings what it lands on into view.
    void reveal(const RectTransform& element);
    // Whether the content can still move toward its end (direction 1: down, or right in a view
    // that scrolls sideways only) or its start (-1), and one wheel notch that way.
    bool canScroll(int direction) const;
    void scrollStep(int direction);

    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;
    void onUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    // Both in the content's parent space, from the last layout and the current position.
    Bounds contentBounds() const;
    Bounds viewBounds() const;
    // How far the content, moved by delta, must move back to sit inside the viewport.
    Vec2 offsetFor(Vec2 delta) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float value);
    void setContentPosition(Vec2 p);
    // Screen pixels to the content's parent units.
    float pixelsPerUnit() const;

    Ref<RectTransform> content_, viewport_;
    bool axis_[2] = {true, true};
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;
    Vec2 previous_;  // position at the previous update, for the drag speed
    Vec2 lastTold_;  // position last reported to listeners
    bool told_ = false;
};

}  // namespace eng
