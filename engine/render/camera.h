// The orthographic camera: what part of the world the screen shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/platform/backend.h"

namespace eng {

class Camera : public Component {
public:
    Camera() : Component(Role::Camera) {}
    // Half the visible height in world units.
    float orthographicSize() const { return size_; }
    void orthographicSize(float s) { assign(size_, s); }
    Color background() const { return background_; }
    void background(Color c) { assign(background_, c); }

    // Screen pixels (y up) to world, and back, for a screen of the given size.
    Vec3 screenToWorld(Vec2 screen, const ScreenInfo& info) const;
    Vec2 worldToScreen(Vec3 world, const ScreenInfo& info) const;
    Vec3 screenToWorld(Vec2 screen) const;
    float pixelsPerUnit(const ScreenInfo& info) const {
        return static_cast<float>(info.height) / (2 * size_);
    }
    float aspect(const ScreenInfo& info) const {
        return info.height ? static_cast<float>(info.width) / static_cast<float>(info.height) : 1;
    }

private:
    float size_ = 5;
    Color background_ = Color::rgb(0x202838);
};

// A picture in the world, centred on its object, size in world units times the object's scale.
class SpriteRenderer : public Behaviour {
public:
    SpriteRenderer() { role(Role::Sprite); }
    SpriteRenderer(std::string art, Vec2 size, Color c = {})
        : art_(std::move(art)), size_(size), color_(c) {
        role(Role::Sprite);
    }
    const std::string& art() const { return art_; }
    void art(std::string a) { assign(art_, std::move(a)); }
    Vec2 size() const { return size_; }
    void size(Vec2 s) { assign(size_, s); }
    Color color() const { return color_; }
    void color(Color c) { assign(color_, c); }
    int sortingOrder() const { return order_; }
    void sortingOrder(int o) { assign(order_, o); }
    float cornerRadius() const { return radius_; }
    void cornerRadius(float r) { assign(radius_, r); }

private:
    std::string art_;
    Vec2 size_{1, 1};
    Color color_;
    int order_ = 0;
    float radius_ = 0;
};

// A world-space text run, centred on its object; size in world units.
class TextMesh : public Behaviour {
public:
    TextMesh() { role(Role::WorldText); }
    TextMesh(std::string text, float size, Color c = {})
        : text_(std::move(text)), size_(size), color_(c) {
        role(Role::WorldText);
    }
    const std::string& text() const { return text_; }
    void text(std::string t) { assign(text_, std::move(t)); }
    float fontSize() const { return size_; }
    Color color() const { return color_; }
    void color(Color c) { assign(color_, c); }
    int sortingOrder() const { return order_; }
    void sortingOrder(int o) { assign(order_, o); }

private:
    std::string text_;
    float size_ = 0.5f;
    Color color_;
    int order_ = 0;
};

}  // namespace eng
