// Small helpers the scene builders share: a canvas, panels, labels and buttons in the game's look.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

namespace palette {
inline const eng::Color ink = eng::Color::rgb(0x2b2d42);
inline const eng::Color paper = eng::Color::rgb(0xfdf6ec);
inline const eng::Color white = eng::Color::rgb(0xffffff);
inline const eng::Color shade = eng::Color::rgb(0x101424, 0.62f);
inline const eng::Color green = eng::Color::rgb(0x2a7d40);
inline const eng::Color blue = eng::Color::rgb(0x0d5ea8);
inline const eng::Color orange = eng::Color::rgb(0xb35300);
inline const eng::Color grey = eng::Color::rgb(0x5f6b7b);
}  // namespace palette

// A canvas of 1080 by 1920 reference units that fills the screen.
eng::GameObject& canvas(eng::Scene& scene, const std::string& name, int sortingOrder = 0);
// The reference a screen's canvas takes on a phone held sideways: the portrait one turned, so
// texts and targets keep their portrait sizes. Only for screens laid out for that shape.
inline constexpr eng::Vec2 kSidewaysReference{1920, 1080};
void holdsSideways(eng::GameObject& canvas);
// An element with a rectangle under parent.
eng::GameObject& element(eng::GameObject& parent, const std::string& name);
eng::Image& image(eng::GameObject& parent, const std::string& name, const std::string& art,
                  eng::Color color = {});
eng::Text& label(eng::GameObject& parent, const std::string& name, const std::string& text,
                 float size, eng::Color color = palette::ink, bool bold = false);
// A rounded button with a centred label; the action runs on click.
eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& text,
                    eng::Color color, std::function<void()> action);
// A round button picture with an icon on it; the action runs on click. At least 88 canvas units
// across, so it stays an easy target.
eng::Button& iconButton(eng::GameObject& parent, const std::string& name, const std::string& art,
                        const std::string& icon, eng::Vec2 pos, float size,
                        std::function<void()> action, eng::Image** iconOut = nullptr);
// A stretched element pulled in from the notch and the rounded corners by each edge's own inset
// (and, given banner room, clear of the banner above the bottom inset): the parent of a
// screen's edge controls.
eng::GameObject& safeArea(eng::GameObject& parent, float bannerRoom = 0);
// A full-screen shade that catches the pointer, so nothing under it can be used.
eng::GameObject& blocker(eng::GameObject& parent, const std::string& name);

}  // namespace scenes
