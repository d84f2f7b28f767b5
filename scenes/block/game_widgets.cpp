// The block game's shared controls.
#include "scenes/block/game_widgets.h"

#include "common/ui/interactable_look.h"
#include "menus/button_sound.h"

namespace scenes {

using eng::Vec2;

// roundButton, textButton and toggleSwitch each call this once their control is built. It adds
// both components on every call, so call it once per object.
void SoundButton(eng::GameObject& g) {
    g.add<menus::ButtonSoundMovetheBlock>();
    g.add<common::InteractableLook>();
}

eng::Button& roundButton(eng::GameObject& parent, const std::string& name, const std::string& art,
                         const std::string& icon, Vec2 pos, float size,
                         std::function<void()> action, eng::Image** iconOut) {
    eng::Button& b = iconButton(parent, name, art, icon, pos, size, std::move(action), iconOut);
    SoundButton(b.gameObject());
    return b;
}

eng::Button& textButton(eng::GameObject& parent, const std::string& name, const std::string& text,
                        const std::string& art, Vec2 pos, Vec2 size, std::function<void()> action) {
    auto& g = element(parent, name);
    g.rect()->place(pos, size);
    g.add<eng::Image>(art);
    auto& b = g.add<eng::Button>();
    b.onClick.subscribe(std::move(action));
    // The font follows the button's height: a button 100 high gets 40-unit text.
    auto& caption = label(g, "Label", text, size.y * 0.4f, look::white, true);
    // Only the bottom edge is inset, which lifts the caption's middle by half of that: on a button
    // 100 high, 6 units of inset raise it by 3.
    caption.gameObject().rect()->stretch(0, size.y * 0.06f, 0, 0);
    SoundButton(g);
    return b;
}

// The font can drop to kLeastTextShare of fontSize, so 40 goes no lower than 22. A caller can set
// another limit on the returned text, as the pack card does for its name.
eng::Text& caption(eng::GameObject& parent, const std::string& name, const std::string& text,
                   Vec2 pos, Vec2 size, float fontSize, eng::Color color, bool bold,
                   eng::DrawCommand::Align align) {
    auto& t = label(parent, name, text, fontSize, color, bold);
    t.gameObject().rect()->place(pos, size);
    t.align(align);
    t.shrinkToFit(kLeastTextShare);  // a long name gets smaller rather than run out of its box
    return t;
}

eng::Image& decoration(eng::GameObject& parent, const std::string& name, const std::string& art,
                       Vec2 pos, Vec2 size, eng::Color color) {
    auto& i = image(parent, name, art, color);
    i.gameObject().rect()->place(pos, size);
    i.raycastTarget(false);
    return i;
}

// With pos.x at 0 the caption's box runs from -320 to 100 and the switch from 150 to 350, so 50
// units stay clear between them.
eng::Toggle& toggleSwitch(eng::GameObject& parent, const std::string& name, const std::string& text,
                          Vec2 pos) {
    caption(parent, name + "Caption", text, {pos.x - 110, pos.y}, {420, 70}, 40, look::caption,
            true)
        .align(eng::DrawCommand::Align::Left);
    auto& g = element(parent, name);
    // The switch is drawn 200 by 100; its hit area is taller, so a finger finds it.
    g.rect()->place({pos.x + 250, pos.y}, {200, 150});
    g.add<eng::Image>("toggle_off").aspect(2);
    auto& toggle = g.add<eng::Toggle>();
    auto& on = image(g, "On", "toggle_on");
    // Same aspect and same rect as the off picture, so the on picture covers it exactly.
    on.aspect(2);
    on.gameObject().rect()->stretch();
    on.raycastTarget(false);
    toggle.graphic(&on);
    SoundButton(g);
    return toggle;
}

}  // namespace scenes
