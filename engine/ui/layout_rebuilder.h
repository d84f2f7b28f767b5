// The layout pass: lays out interface rectangles with their size fitters and layout groups.
//
// The renderer lays out every element this way as it draws, each frame after a change was told
// (Engine::noteChanged), so groups follow their children and the screen without being asked. forceRebuild does the same at once for one
// rectangle, for code that must read sizes in the same frame (after adding children, or after
// the screen changed size: the ancestors are laid out again from the canvas down first).
#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout_controller.h"

namespace eng {

class Canvas;
class GameObject;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the rectangle and everything below it now; rect(), size() and canvasRect() of
    // the whole subtree are current afterwards.
    static void forceRebuild(RectTransform& rect);
    // Nothing to do: the setters have told the change already. Kept so callers can say they
    // changed something a layout depends on.
    static void markLayoutForRebuild(RectTransform&) {}

    // Lays one element out in its parent's rectangle, resizes it by its fitters and places
    // its children by its groups; returns its pivot's position in the parent's space. The
    // renderer lays out every element this way.
    static Vec2 layoutElement(RectTransform& rect, Rect parentLocal);
    // The same for a whole canvas, for a screen of the given pixel size.
    static void layoutCanvas(Canvas& canvas, float screenW, float screenH);

    // The min, preferred and flexible sizes an element asks of a group along an axis (0 x, 1 y):
    // its layout group's, overridden by its LayoutElement's values that are set.
    static LayoutSizes sizesOf(RectTransform& rect, int axis);
    // Whether a group should leave the element out (no rectangle, or LayoutElement says so).
    static bool ignored(const GameObject& g);

private:
    struct Frame {
        Rect local;
        Vec2 origin;
        Vec2 scale;
    };
    static void layoutTree(GameObject& g, const Frame& parent);
    static Frame layoutOne(GameObject& g, const Frame& parent);
    static Frame canvasFrame(Canvas& canvas, float screenW, float screenH);
};

}  // namespace eng
