// The block game's own controls and colours, shared by the builders of its screens and popups.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/toggle.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace look {
inline const eng::Color sky = eng::Color::rgb(0xffc49b);
inline const eng::Color card = eng::Color::rgb(0xffffff, 0.82f);
inline const eng::Color caption = eng::Color::rgb(0x6b3f2e);
inline const eng::Color ink = eng::Color::rgb(0x3b2c35);
inline const eng::Color white = eng::Color::rgb(0xffffff);
inline const eng::Color packCard = eng::Color::rgb(0xffffff, 0.94f);
inline const eng::Color pill = eng::Color::rgb(0xffffff, 0.85f);
inline const eng::Color lockBadge = eng::Color::rgb(0xb35300);
inline const eng::Color tile = eng::Color::rgb(0xffffff, 0.95f);
inline const eng::Color highlight = eng::Color::rgb(0xff9f1c);
inline const eng::Color board = eng::Color::rgb(0x8d6e63);
inline const eng::Color boardInner = eng::Color::rgb(0xefe3d3);
inline const eng::Color fade = eng::Color::rgb(0x3b2c35, 0.55f);
}  // namespace look

// The block game's click sound and a dimmed look while the control is locked.
void SoundButton(eng::GameObject& g);

// A round button with an icon; at least 88 canvas units so it stays an easy target.
eng::Button& roundButton(eng::GameObject& parent, const std::string& name, const std::string& art,
                         const std::string& icon, eng::Vec2 pos, float size,
                         std::function<void()> action, eng::Image** iconOut = nullptr);

// A wide button with a caption, on one of the button pictures.
eng::Button& textButton(eng::GameObject& parent, const std::string& name, const std::string& text,
                        const std::string& art, eng::Vec2 pos, eng::Vec2 size,
                        std::function<void()> action);

// An on/off switch with a caption to its left.
eng::Toggle& toggleSwitch(eng::GameObject& parent, const std::string& name, const std::string& text,
                          eng::Vec2 pos);

// The smallest share of its size a caption shrinks to when its text is too wide for its box.
constexpr float kLeastTextShare = 0.55f;

// A one-line label in a box; a text too wide for the box is drawn smaller.
eng::Text& caption(eng::GameObject& parent, const std::string& name, const std::string& text,
                   eng::Vec2 pos, eng::Vec2 size, float fontSize, eng::Color color,
                   bool bold = false,
                   eng::DrawCommand::Align align = eng::DrawCommand::Align::Center);

// A picture that lets the pointer through to what is under it.
eng::Image& decoration(eng::GameObject& parent, const std::string& name, const std::string& art,
                       eng::Vec2 pos, eng::Vec2 size, eng::Color color = {});

}  // namespace scenes
