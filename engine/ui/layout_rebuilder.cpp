// The layout pass and the layout sizes of elements.
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
// The enabled layout controllers of an object, in component order.
template <class F>
void eachController(const GameObject& g, F&& f) {
    // The isBehaviour test must come first, because it is what makes the static_cast to Behaviour
    // valid. Disabled or dying components are passed over, so they neither size, fit nor arrange
    // anything.
    for (auto& c : g.components()) {
        if (!c->isBehaviour() || c->role() != Component::Role::Other || c->destroying()) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        if (!b->enabled()) continue;
        if (auto* lc = dynamic_cast<LayoutController*>(b)) f(*lc);
    }
}
}  // namespace

// A disabled LayoutElement has no say: its ignoreLayout counts only while it is enabled.
bool LayoutRebuilder::ignored(const GameObject& g) {
    if (!g.rect()) return true;
    auto* le = g.get<LayoutElement>();
    return le && le->enabled() && le->ignoreLayout();
}

// Starts from the first controller that reports sizes, then lets an enabled LayoutElement replace
// min, preferred and flexible one by one.
LayoutSizes LayoutRebuilder::sizesOf(RectTransform& rect, int axis) {
    LayoutSizes s;
    const GameObject& g = rect.gameObject();
    bool found = false;
    eachController(g, [&](LayoutController& lc) {
        // Once one controller has returned true the later ones are not asked, so component order
        // decides between them.
        if (!found) found = lc.sizes(axis, s);
    });
    if (auto* le = g.get<LayoutElement>(); le && le->enabled()) {
        // A negative value means unset and leaves the controller's figure; 0 is a real setting and
        // overrides it.
        if (le->minSize(axis) >= 0) s.min = le->minSize(axis);
        if (le->preferredSize(axis) >= 0) s.preferred = le->preferredSize(axis);
        if (le->flexibleSize(axis) >= 0) s.flexible = le->flexibleSize(axis);
    }
    // Preferred never ends below min: min 80 with preferred 50 gives 80. This comes last so that
    // it also covers the overrides.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

LayoutRebuilder::Frame LayoutRebuilder::canvasFrame(Canvas& canvas, float screenW, float screenH) {
    // The same placement the renderer gives a canvas: the screen at the canvas's scale.
    const float factor = canvas.computeScale(screenW, screenH);
    // A 1920 by 1080 screen at factor 2 is a canvas of 960 by 540 units.
    const float w = screenW / factor, h = screenH / factor;
    if (auto* r = canvas.gameObject().rect()) {
        // With both anchors on one point the anchor box is empty, so the size delta is the whole
        // size.
        r->anchors({0, 0}, {0, 0}).place({w / 2, h / 2}, {w, h});
        r->layout({0, 0, 0, 0});
        r->setCanvasPlacement({w / 2, h / 2}, {1, 1});
    }
    return {{-w / 2, -h / 2, w, h}, {w / 2, h / 2}, {1, 1}};
}

// Lays out one object without its children and returns the frame they are laid out in. An object
// with no rectangle still passes on its position and scale.
LayoutRebuilder::Frame LayoutRebuilder::layoutOne(GameObject& g, const Frame& parent) {
    RectTransform* rect = g.rect();
    Vec2 pivot = g.localPosition().xy();
    if (rect) {
        pivot = rect->layout(parent.local);
        bool fitted = false;
        eachController(g, [&](LayoutController& lc) {
            lc.fit(*rect, parent.local);
            fitted = true;
        });
        // Fitting may have changed the size or position, so the rectangle and pivot are worked out
        // again before anything uses them.
        if (fitted) pivot = rect->layout(parent.local);
    }
    const Vec3 ls = g.localScale();
    Frame f;
    // The pivot offset is scaled by the parent only: parent origin 480, scale 2 and pivot 10 give
    // 500. The object's own scale applies from its pivot outwards.
    f.origin = {parent.origin.x + pivot.x * parent.scale.x, parent.origin.y + pivot.y * parent.scale.y};
    f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    if (rect) {
        rect->setCanvasPlacement(f.origin, f.scale);
        // Controllers arrange after this rectangle is final and before the caller goes down to the
        // children, so values they set on children are used in the same pass.
        eachController(g, [](LayoutController& lc) { lc.arrange(); });
        f.local = rect->rect();
    }
    return f;
}

// Parents come before children, since each child needs its parent's finished frame. An inactive
// object ends the walk for its whole branch, which keeps its previous layout.
void LayoutRebuilder::layoutTree(GameObject& g, const Frame& parent) {
    if (!g.activeSelf()) return;
    const Frame f = layoutOne(g, parent);
    for (auto& child : g.children()) layoutTree(*child, f);
}

void LayoutRebuilder::layoutCanvas(Canvas& canvas, float screenW, float screenH) {
    const Frame root = canvasFrame(canvas, screenW, screenH);
    // The walk starts below the canvas object, so controllers on the canvas object itself are not
    // run.
    for (auto& child : canvas.gameObject().children()) layoutTree(*child, root);
}

void LayoutRebuilder::forceRebuild(RectTransform& rect) {
    GameObject& target = rect.gameObject();
    const ScreenInfo screen = target.engine().screen();
    const float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    // A target that is itself a canvas has its size set by the screen, so the whole canvas is laid
    // out instead.
    if (auto* own = target.get<Canvas>()) return layoutCanvas(*own, sw, sh);
    // The chain from below the canvas down to the target's parent, laid out again first so
    // the target sees its parent's current size (the screen may have changed this frame).
    std::vector<GameObject*> chain;
    Canvas* canvas = nullptr;
    // Stops at the nearest canvas above. The chain is gathered from the bottom up, which is why it
    // is walked in reverse below.
    for (GameObject* g = target.parent(); g && !canvas; g = g->parent()) {
        canvas = g->get<Canvas>();
        if (!canvas) chain.push_back(g);
    }
    Frame frame;
    if (canvas) {
        frame = canvasFrame(*canvas, sw, sh);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = layoutOne(**it, frame);
    } else if (RectTransform* parent = target.parent() ? target.parent()->rect() : nullptr) {
        // Not on a canvas: nothing lays the parent out, so take what it has.
        frame = {parent->rect(), parent->canvasOrigin(), parent->canvasScale()};
    }
    layoutTree(target, frame);
}

}  // namespace eng
