// Draw list building and interface layout.
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

Camera* Renderer::mainCamera(Engine& engine) {
    for (Scene* s : {engine.activeScene(), &engine.keptScene()})
        if (s)
            if (auto* c = s->findObjectOfType<Camera>()) return c;
    return nullptr;
}

void Renderer::build(Engine& engine, DrawList& out) {
    engine_ = &engine;
    out.clear();
    world_.clear();
    canvases_.clear();
    targets_.clear();
    const ScreenInfo screen = engine.screen();
    screenW_ = static_cast<float>(screen.width);
    screenH_ = static_cast<float>(screen.height);
    camera_ = mainCamera(engine);
    if (camera_) out.clearColor = camera_->background();

    for (Scene* s : {&engine.keptScene(), engine.activeScene()})
        if (s)
            for (auto& r : s->roots()) collectWorld(*r, 0);
    std::stable_sort(world_.begin(), world_.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    for (auto& item : world_) out.commands.push_back(std::move(item.command));

    std::stable_sort(canvases_.begin(), canvases_.end(), [](Canvas* a, Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (Canvas* c : canvases_) emitCanvas(*c, out);
    engine.events().setTargets(std::move(targets_));
    targets_ = {};
}

void Renderer::collectWorld(GameObject& g, float rotation) {
    if (!g.activeSelf()) return;
    if (auto* canvas = g.get<Canvas>()) {
        canvases_.push_back(canvas);
        return;
    }
    rotation += g.localRotation();
    if (camera_) {
        const ScreenInfo screen = engine_->screen();
        const float ppu = camera_->pixelsPerUnit(screen);
        for (auto& c : g.components()) {
            auto* sprite = dynamic_cast<SpriteRenderer*>(c.get());
            auto* label = sprite ? nullptr : dynamic_cast<TextMesh*>(c.get());
            if (!sprite && !label) continue;
            if (!static_cast<Behaviour*>(c.get())->enabled()) continue;
            const Vec3 scale = g.lossyScale();
            const Vec2 centre = camera_->worldToScreen(g.position(), screen);
            DrawCommand cmd;
            if (sprite) {
                const float w = sprite->size().x * std::abs(scale.x) * ppu;
                const float h = sprite->size().y * std::abs(scale.y) * ppu;
                cmd.rect = {centre.x - w / 2, screenH_ - centre.y - h / 2, w, h};
                cmd.art = sprite->art();
                cmd.color = sprite->color();
                cmd.cornerRadius = sprite->cornerRadius() * ppu;
                cmd.rotation = rotation;
                world_.push_back({sprite->sortingOrder(), world_.size(), std::move(cmd)});
            } else {
                const float size = label->fontSize() * std::abs(scale.y) * ppu;
                cmd.kind = DrawCommand::Kind::Text;
                cmd.text = label->text();
                cmd.fontSize = size;
                cmd.color = label->color();
                cmd.rect = {centre.x - screenW_, screenH_ - centre.y - size, 2 * screenW_, 2 * size};
                world_.push_back({label->sortingOrder(), world_.size(), std::move(cmd)});
            }
        }
    }
    for (auto& child : g.children()) collectWorld(*child, rotation);
}

void Renderer::emitCanvas(Canvas& canvas, DrawList& out) {
    factor_ = canvas.computeScale(screenW_, screenH_);
    canvas.scaleFactor(factor_);
    GameObject& g = canvas.gameObject();
    const float w = screenW_ / factor_, h = screenH_ / factor_;
    const Rect local{-w / 2, -h / 2, w, h};
    g.localPosition_ = {w / 2, h / 2, 0};
    if (auto* r = g.rect()) {
        r->anchors({0, 0}, {0, 0}).place({w / 2, h / 2}, {w, h});
        r->layout({0, 0, 0, 0});
        r->setCanvasPlacement({w / 2, h / 2}, {1, 1});
    }
    clips_.assign(1, Rect{0, 0, screenW_, screenH_});
    Frame root{{w / 2, h / 2}, {1, 1}, local, 1, true, true, 0};
    if (auto* group = g.get<CanvasGroup>()) {
        root.alpha = group->alpha();
        root.interactable = group->interactable();
        root.blocks = group->blocksRaycasts();
    }
    for (auto& child : g.children()) emitElement(*child, root, out);
}

void Renderer::emitElement(GameObject& g, const Frame& parent, DrawList& out) {
    if (!g.activeSelf()) return;
    Frame f = parent;
    Vec2 pivot;
    RectTransform* rect = g.rect();
    if (rect) {
        pivot = rect->layout(parent.local);
        g.localPosition_ = {pivot.x, pivot.y, g.localPosition_.z};
    } else {
        pivot = g.localPosition_.xy();
    }
    const Vec3 ls = g.localScale();
    f.origin = {parent.origin.x + pivot.x * parent.scale.x, parent.origin.y + pivot.y * parent.scale.y};
    f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    f.rotation = parent.rotation + g.localRotation();
    if (rect) {
        rect->setCanvasPlacement(f.origin, f.scale);
        f.local = rect->rect();
    } else {
        f.local = {0, 0, 0, 0};
    }
    for (auto& c : g.components())
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
            f.alpha *= group->alpha();
            f.interactable = f.interactable && group->interactable();
            f.blocks = f.blocks && group->blocksRaycasts();
        }

    const Rect canvasRect = rect ? rect->canvasRect() : Rect{f.origin.x, f.origin.y, 0, 0};
    const Rect up{canvasRect.x * factor_, canvasRect.y * factor_, canvasRect.w * factor_,
                  canvasRect.h * factor_};
    const Rect down{up.x, screenH_ - up.y - up.h, up.w, up.h};
    bool clipped = false;
    for (auto& c : g.components()) {
        if (dynamic_cast<RectMask*>(c.get())) {
            clipped = true;
            continue;
        }
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->enabled()) continue;
        DrawCommand cmd;
        cmd.rect = down;
        cmd.rotation = f.rotation;
        cmd.color = graphic->color();
        cmd.color.a *= f.alpha;
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            cmd.art = image->art();
            cmd.cornerRadius = image->cornerRadius() * factor_ * std::abs(f.scale.x);
            if (image->aspect() > 0 && down.h > 0) {
                const float want = image->aspect(), have = down.w / down.h;
                if (have > want) {
                    cmd.rect.w = down.h * want;
                    cmd.rect.x += (down.w - cmd.rect.w) / 2;
                } else {
                    cmd.rect.h = down.w / want;
                    cmd.rect.y += (down.h - cmd.rect.h) / 2;
                }
            }
        } else if (auto* text = dynamic_cast<Text*>(graphic)) {
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = text->text();
            cmd.fontSize = text->fontSize() * factor_ * std::abs(f.scale.y);
            cmd.bold = text->bold();
            cmd.align = text->align();
            cmd.wrap = text->wrap();
        }
        if (cmd.color.a > 0.001f) out.commands.push_back(std::move(cmd));
        if (graphic->raycastTarget() && f.blocks) {
            const Rect hit = intersect(up, clips_.back());
            if (hit.w > 0 && hit.h > 0) targets_.push_back({Ref<GameObject>(g), hit, f.interactable});
        }
    }
    if (clipped) {
        DrawCommand push;
        push.kind = DrawCommand::Kind::PushClip;
        push.rect = down;
        out.commands.push_back(push);
        clips_.push_back(intersect(up, clips_.back()));
    }
    for (auto& child : g.children()) emitElement(*child, f, out);
    if (clipped) {
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::PopClip;
        out.commands.push_back(pop);
        clips_.pop_back();
    }
}

}  // namespace eng
