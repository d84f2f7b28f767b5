// Interface canvases and the pieces drawn on them: groups, images, labels, masks.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/platform/draw_list.h"

namespace eng {

// The root of an interface tree. Its rectangle is the screen seen at the reference
// resolution. Expand (the default) scales so the whole reference rectangle fits on any screen
// shape, with room to spare along one side; MatchWidthOrHeight blends fitting the width and
// fitting the height (match 0 width, 1 height).
class Canvas : public Component {
public:
    enum class ScaleMode { Expand, MatchWidthOrHeight };
    Canvas() : Component(Role::Canvas) {}
    ScaleMode scaleMode() const { return mode_; }
    void scaleMode(ScaleMode m) { assign(mode_, m); }
    Vec2 referenceResolution() const { return reference_; }
    void referenceResolution(Vec2 r) { assign(reference_, r); }
    // A second reference for a screen held sideways (at least kSidewaysAspect times as wide as
    // tall, a phone in landscape), where the first would draw everything at a fifth of its
    // size; zero, the default, keeps the first at every shape.
    static constexpr float kSidewaysAspect = 1.7f;
    Vec2 sidewaysReference() const { return sideways_; }
    void sidewaysReference(Vec2 r) { assign(sideways_, r); }
    // The reference in use on a screen this size.
    Vec2 referenceFor(float screenW, float screenH) const;
    float matchWidthOrHeight() const { return match_; }
    void matchWidthOrHeight(float m) { assign(match_, m); }
    int sortingOrder() const { return order_; }
    void sortingOrder(int o) { assign(order_, o); }
    // Screen pixels per canvas unit, from the last layout.
    float scaleFactor() const { return scaleFactor_; }
    float computeScale(float screenW, float screenH) const;
    void scaleFactor(float f) { scaleFactor_ = f; }

private:
    Vec2 reference_{1080, 1920};
    Vec2 sideways_{};
    float match_ = 0.5f;
    ScaleMode mode_ = ScaleMode::Expand;
    int order_ = 0;
    float scaleFactor_ = 1;
};

// Opacity, interactivity and input blocking for an element and everything below it.
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(Role::Group) {}
    float alpha() const { return alpha_; }
    void alpha(float a) { assign(alpha_, a); }
    bool interactable() const { return interactable_; }
    void interactable(bool v) { assign(interactable_, v); }
    bool blocksRaycasts() const { return blocks_; }
    void blocksRaycasts(bool v) { assign(blocks_, v); }
    // While its object is hidden (one directly on a canvas: a popup, a screen), the renderer
    // lays it out as shown once for each screen size and hands its art and texts to the
    // backend to get ready (DrawList::prepare), so the frame that shows it draws what is
    // already prepared (a popup that must open without a hitch).
    bool prepareWhileHidden() const { return prepare_; }
    void prepareWhileHidden(bool v) { assign(prepare_, v); }
    // The screen size it was last prepared for; the renderer's own record.
    Vec2 preparedFor() const { return preparedFor_; }
    void preparedFor(Vec2 screen) { preparedFor_ = screen; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocks_ = true;
    bool prepare_ = false;
    Vec2 preparedFor_;
};

// Something drawn on a canvas with a colour; raycast targets catch the pointer.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void color(Color c) { assign(color_, c); }
    bool raycastTarget() const { return raycast_; }
    void raycastTarget(bool v) { assign(raycast_, v); }

protected:
    Color color_;
    bool raycast_ = true;
};

class Image : public Graphic {
public:
    Image() { role(Role::Image); }
    explicit Image(std::string art, Color c = {}) : art_(std::move(art)) {
        role(Role::Image);
        color_ = c;
    }
    const std::string& art() const { return art_; }
    void art(std::string a) { assign(art_, std::move(a)); }
    float cornerRadius() const { return radius_; }
    void cornerRadius(float r) { assign(radius_, r); }
    // Keep the art's aspect ratio inside the rectangle (given as width / height).
    float aspect() const { return aspect_; }
    void aspect(float a) { assign(aspect_, a); }

private:
    std::string art_;
    float radius_ = 0;
    float aspect_ = 0;
};

class Text : public Graphic {
public:
    Text() {
        role(Role::Text);
        raycast_ = false;
    }
    explicit Text(std::string text, float size = 40, Color c = {}) : text_(std::move(text)) {
        role(Role::Text);
        raycast_ = false;
        size_ = size;
        color_ = c;
    }
    const std::string& text() const { return text_; }
    void text(std::string t) {
        assign(text_, std::move(t));
        widthKnown_ = false;
    }
    float fontSize() const { return size_; }
    void fontSize(float s) {
        assign(size_, s);
        widthKnown_ = false;
    }
    bool bold() const { return bold_; }
    void bold(bool b) {
        assign(bold_, b);
        widthKnown_ = false;
    }
    DrawCommand::Align align() const { return align_; }
    void align(DrawCommand::Align a) { assign(align_, a); }
    bool wrap() const { return wrap_; }
    void wrap(bool w) { assign(wrap_, w); }
    // The width the text wants on one line, in canvas units; measured once until the text, its
    // size or weight or the backend's widths change (a shrinking label asks every layout).
    float preferredWidth();
    // A one-line text too wide for its box is drawn smaller, down to this share of its size
    // (the set size stays); 0, the default, draws it as set.
    float shrinkToFit() const { return minShare_; }
    void shrinkToFit(float minShare) { assign(minShare_, minShare); }
    // The size it is drawn at in a box this wide (canvas units).
    float drawnSize(float boxWidth);

private:
    std::string text_;
    float size_ = 40;
    bool bold_ = false;
    bool wrap_ = false;
    float minShare_ = 0;
    DrawCommand::Align align_ = DrawCommand::Align::Center;
    bool widthKnown_ = false;
    unsigned long widthVersion_ = 0;  // TextMetrics::version when width_ was measured
    float width_ = 0;
};

// Clips everything below it to its rectangle.
class RectMask : public Component {
public:
    RectMask() : Component(Role::Mask) {}
};

}  // namespace eng
