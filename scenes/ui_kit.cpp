// Scene-builder helpers.
#include "scenes/ui_kit.h"

#include "shell/adjust_rect_for_safe_area.h"

namespace scenes {

// The sorting order ranks whole canvases: screens take the default 0, the notice layer 100 and the
// screen fader 1000.
eng::GameObject& canvas(eng::Scene& scene, const std::string& name, int sortingOrder) {
    auto& g = scene.create(name);
    g.add<eng::RectTransform>();
    g.add<eng::Canvas>().sortingOrder(sortingOrder);
    return g;
}

// An object without a Canvas is left as it is, with no error.
void holdsSideways(eng::GameObject& canvas) {
    if (auto* c = canvas.get<eng::Canvas>()) c->sidewaysReference(kSidewaysReference);
}

// The other helpers build on this one. The rectangle is added here, so callers can use rect() at
// once; size and place are up to them.
eng::GameObject& element(eng::GameObject& parent, const std::string& name) {
    auto& g = parent.createChild(name);
    g.add<eng::RectTransform>();
    return g;
}

// The element only stretches here; the component works out the insets, edge by edge because of
// exactInsets.
eng::GameObject& safeArea(eng::GameObject& parent, float bannerRoom) {
    auto& safe = element(parent, "SafeArea");
    safe.rect()->stretch();
    auto& fit = safe.add<shell::AdjustRectForSafeArea>();
    fit.exactInsets = true;
    fit.adjustForBannerAd = bannerRoom > 0;
    // Phone and tablet get the same height, so the component's choice by screen ratio makes no
    // difference. With no banner room the flag above is false and the height ends up 0.
    fit.bannerHeightMobile = bannerRoom;
    fit.bannerHeightTable = bannerRoom;
    return safe;
}

eng::Image& image(eng::GameObject& parent, const std::string& name, const std::string& art,
                  eng::Color color) {
    return element(parent, name).add<eng::Image>(art, color);
}

eng::Text& label(eng::GameObject& parent, const std::string& name, const std::string& text,
                 float size, eng::Color color, bool bold) {
    auto& t = element(parent, name).add<eng::Text>(text, size, color);
    t.bold(bold);
    return t;
}

// Unlike iconButton, this sets no size or position, so the caller has to place the button.
eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& text,
                    eng::Color color, std::function<void()> action) {
    auto& g = element(parent, name);
    auto& img = g.add<eng::Image>("", color);
    img.cornerRadius(36);
    auto& b = g.add<eng::Button>();
    b.onClick.subscribe(std::move(action));
    auto& caption = label(g, "Label", text, 46, palette::white, true);
    caption.gameObject().rect()->stretch();
    return b;
}

eng::Button& iconButton(eng::GameObject& parent, const std::string& name, const std::string& art,
                        const std::string& icon, eng::Vec2 pos, float size,
                        std::function<void()> action, eng::Image** iconOut) {
    auto& g = element(parent, name);
    g.rect()->place(pos, {size, size});
    g.add<eng::Image>(art);
    auto& b = g.add<eng::Button>();
    b.onClick.subscribe(std::move(action));
    auto& i = image(g, "Icon", icon);
    // The icon follows the button's size: at 150 units it is 78 across and sits 4.5 above the
    // middle.
    i.gameObject().rect()->place({0, size * 0.03f}, {size * 0.52f, size * 0.52f});
    i.raycastTarget(false);
    if (iconOut) *iconOut = &i;
    return b;
}

// The image is left as a raycast target, unlike the decorations elsewhere; that is what stops the
// pointer.
eng::GameObject& blocker(eng::GameObject& parent, const std::string& name) {
    auto& g = element(parent, name);
    g.rect()->stretch();
    g.add<eng::Image>("", palette::shade);
    return g;
}

}  // namespace scenes
