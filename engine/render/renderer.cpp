// Draw list building and interface layout.
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/world_prepare.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
// Rects that do not overlap come back with zero width or height, never negative: {0,0,10,10}
// against {20,0,5,5} gives x0 = 20 and x1 = 10, so w is 0. Callers test the size to tell whether
// anything is left.
Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

Camera* Renderer::mainCamera(Engine& engine) {
    auto isCamera = [](GameObject& g) -> Camera* {
        for (auto& c : g.components())
            if (c->role() == Component::Role::Camera && !c->destroying())
                return static_cast<Camera*>(c.get());
        return nullptr;
    };
    // The active scene may be null and is then skipped. The kept scene is reached only when the
    // active one yields no camera.
    for (Scene* s : {engine.activeScene(), &engine.keptScene()}) {
        if (!s) continue;
        Camera* found = nullptr;
        for (auto& r : s->roots()) {
            r->visit([&](GameObject& g) { return !(found = isCamera(g)); }, false);
            if (found) return found;
        }
    }
    return nullptr;
}

// The order matters: the walk fills the lists, sorting settles what covers what, and emitting the
// canvases both lays them out and fills `targets_`, which goes to the event system before the
// focus ring is asked for.
void Renderer::build(Engine& engine, DrawList& out) {
    engine_ = &engine;
    out.clear();
    world_.clear();
    canvases_.clear();
    worldHidden_.clear();
    targets_.clear();
    camera_ = nullptr;
    const ScreenInfo screen = engine.screen();
    screenW_ = static_cast<float>(screen.width);
    screenH_ = static_cast<float>(screen.height);

    // One walk finds the pictures, the canvases and the camera (the active scene's first).
    Scene* active = engine.activeScene();
    // The kept scene is walked first, so at equal sorting order its pictures and canvases are
    // drawn beneath the active scene's. Its camera goes to `keptCamera_` and counts only when the
    // active scene has none.
    for (auto& r : engine.keptScene().roots()) collectWorld(*r, 0, false);
    if (active)
        for (auto& r : active->roots()) collectWorld(*r, 0, true);
    if (!camera_) camera_ = keptCamera_;
    if (camera_) out.clearColor = camera_->background();

    // Stable sorting keeps tree order among equal orders. The check first spares the sort on
    // frames whose items already come in order.
    auto byOrder = [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; };
    if (!std::is_sorted(world_.begin(), world_.end(), byOrder))
        std::stable_sort(world_.begin(), world_.end(), byOrder);
    // Without a camera there is no scale to draw world items by, so none are drawn or prepared;
    // the canvases still are.
    if (camera_) {
        for (const WorldItem& item : world_) emitWorld(item, out);
        for (WorldPrepare* marked : worldHidden_) prepareWorld(*marked, out);
    }

    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (Canvas* c : canvases_) emitCanvas(*c, out);
    engine.events().setTargets(std::move(targets_));
    // A moved-from vector has no promised contents, so it is set to empty explicitly.
    targets_ = {};
    // Cleared here rather than at the start, so the next build's walk can again take the first
    // kept camera it meets.
    keptCamera_ = nullptr;
    if (auto ring = engine.events().focus().ring(engine.events())) emitFocusRing(*ring, out);
}

// Two bands, dark outside and light inside, so the ring shows on any background.
void Renderer::emitFocusRing(Rect up, DrawList& out) const {
    // The band thickness follows the shorter screen side, with a floor of 3 pixels: 1080 gives
    // 6.48, rounded to 6, while 400 gives 2.4 and ends at 3.
    const float t = std::max(3.f, std::round(std::min(screenW_, screenH_) * 0.006f));
    const Rect r{up.x, screenH_ - up.y - up.h, up.w, up.h};  // y down
    // Kept on screen: a control at the edge gets its ring drawn inside the edge.
    auto frame = [&](float gap, float width, Color color) {
        // Grows the control's rect by the gap plus the band on each side. With t = 6 the light
        // band covers 6 to 12 pixels out from the control and the dark one 12 to 18, so they touch
        // without a gap.
        Rect o{r.x - gap - width, r.y - gap - width, r.w + 2 * (gap + width),
               r.h + 2 * (gap + width)};
        o = intersect(o, {0, 0, screenW_, screenH_});
        // Less than two bands of room, as for a control off the screen, would give side bars of
        // negative height or bars that overlap.
        if (o.w < 2 * width || o.h < 2 * width) return;
        // The side bars stop short of the top and bottom ones, so no corner is painted twice.
        const Rect bars[] = {{o.x, o.y, o.w, width},
                             {o.x, o.y + o.h - width, o.w, width},
                             {o.x, o.y + width, width, o.h - 2 * width},
                             {o.x + o.w - width, o.y + width, width, o.h - 2 * width}};
        for (const Rect& b : bars) {
            DrawCommand cmd;
            cmd.rect = b;
            cmd.color = color;
            out.commands.push_back(std::move(cmd));
        }
    };
    frame(t, t, Color::rgb(0xffffff));
    frame(2 * t, t, Color::rgb(0x101424));
}

// Depth-first, an object before its children, which gives the tree order the later sorts preserve.
// `rotation` is the sum of the ancestors' angles and is passed by value, so one branch does not
// affect its siblings.
void Renderer::collectWorld(GameObject& g, float rotation, bool activeScene) {
    // A switched-off object ends the walk for its whole subtree, so a WorldPrepare mark counts
    // only on the topmost switched-off object, not on one further below.
    if (!g.activeSelf()) {
        if (auto* marked = g.get<WorldPrepare>(); marked && !marked->destroying())
            worldHidden_.push_back(marked);
        return;
    }
    rotation += g.localRotation();
    for (auto& c : g.components()) {
        switch (c->role()) {
            case Component::Role::Canvas:
                canvases_.push_back(static_cast<Canvas*>(c.get()));
                return;  // what lies under a canvas is interface, not world
            case Component::Role::Camera:
                // The first camera met in tree order wins; later ones are ignored.
                if (activeScene && !camera_) camera_ = static_cast<Camera*>(c.get());
                if (!activeScene && !keptCamera_) keptCamera_ = static_cast<Camera*>(c.get());
                break;
            case Component::Role::Sprite:
                if (static_cast<Behaviour*>(c.get())->enabled())
                    world_.push_back(
                        {static_cast<SpriteRenderer*>(c.get())->sortingOrder(), c.get(), rotation});
                break;
            case Component::Role::WorldText:
                if (static_cast<Behaviour*>(c.get())->enabled())
                    world_.push_back(
                        {static_cast<TextMesh*>(c.get())->sortingOrder(), c.get(), rotation});
                break;
            default:
                break;
        }
    }
    for (auto& child : g.children()) collectWorld(*child, rotation, activeScene);
}

// Turns world units into pixels. DrawCommand rects have y down and start at the top left, while
// worldToScreen gives a centre with y up, hence the flip by `screenH_`.
void Renderer::emitWorld(const WorldItem& item, DrawList& out) {
    const ScreenInfo screen = engine_->screen();
    const float ppu = camera_->pixelsPerUnit(screen);
    const GameObject& g = item.drawable->gameObject();
    const Vec3 scale = g.lossyScale();
    const Vec2 centre = camera_->worldToScreen(g.position(), screen);
    DrawCommand& cmd = out.commands.emplace_back();
    if (item.drawable->role() == Component::Role::Sprite) {
        auto* sprite = static_cast<const SpriteRenderer*>(item.drawable);
        // The absolute value keeps a mirrored object (negative scale) from getting a negative
        // size. At 100 pixels per unit, a width of 2 at scale -1.5 gives 300 pixels.
        const float w = sprite->size().x * std::abs(scale.x) * ppu;
        const float h = sprite->size().y * std::abs(scale.y) * ppu;
        cmd.rect = {centre.x - w / 2, screenH_ - centre.y - h / 2, w, h};
        cmd.art = sprite->art();
        cmd.color = sprite->color();
        cmd.cornerRadius = sprite->cornerRadius() * ppu;
        cmd.rotation = item.rotation;
    } else {
        auto* label = static_cast<const TextMesh*>(item.drawable);
        const float size = label->fontSize() * std::abs(scale.y) * ppu;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = label->text();
        cmd.fontSize = size;
        cmd.color = label->color();
        // The box is two screens wide and two font sizes high with its middle on the object, so
        // its width does not depend on the length of the text.
        cmd.rect = {centre.x - screenW_, screenH_ - centre.y - size, 2 * screenW_, 2 * size};
    }
}

void Renderer::prepareWorld(WorldPrepare& marked, DrawList& out) {
    const ScreenInfo screen = engine_->screen();
    const float ppu = camera_->pixelsPerUnit(screen);
    const Vec2 size{screenW_, screenH_};
    // Both values must match exactly. The record does not look at the pictures themselves, so art
    // changed under the object later does not by itself cause another round.
    if (marked.preparedFor() == size && marked.preparedScale() == ppu) return;
    marked.preparedFor(size);
    marked.preparedScale(ppu);
    // Only art, colour and pixel size are filled in; the position stays at zero because nothing is
    // drawn from this entry. The size formula must match emitWorld's, or the art would be made
    // ready at a size that is not the one drawn.
    auto add = [&](const std::string& art, Vec2 units, Vec3 scale, Color color) {
        if (art.empty()) return;
        DrawCommand& cmd = out.prepare.emplace_back();
        cmd.art = art;
        cmd.color = color;
        cmd.rect = {0, 0, units.x * std::abs(scale.x) * ppu, units.y * std::abs(scale.y) * ppu};
    };
    GameObject& root = marked.gameObject();
    // Every picture below, switched off or not: a hidden piece of a pool shows later too.
    root.visit(
        [&](GameObject& g) {
            for (auto& c : g.components())
                if (c->role() == Component::Role::Sprite && !c->destroying()) {
                    auto* sprite = static_cast<const SpriteRenderer*>(c.get());
                    add(sprite->art(), sprite->size(), g.lossyScale(), sprite->color());
                }
            return true;
        },
        true);
    // These have no object of their own yet, so the marked object's scale stands in for theirs.
    for (const WorldPrepare::Picture& p : marked.also) add(p.art, p.size, root.lossyScale(), {});
}

// Sets `factor_`, the pixels per canvas unit, which emitShown reads for everything below; one
// canvas must therefore be finished before the next begins. A 1920-pixel screen at factor 2 is 960
// units wide.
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
    // The whole screen is the bottom entry, so `clips_.back()` is valid even outside any mask.
    clips_.assign(1, Rect{0, 0, screenW_, screenH_});
    Frame root{{w / 2, h / 2}, {1, 1}, local, 1, true, true, 0};
    // The canvas object itself does not pass through emitShown, so its own group has to be applied
    // here.
    if (auto* group = g.get<CanvasGroup>()) {
        root.alpha = group->alpha();
        root.interactable = group->interactable();
        root.blocks = group->blocksRaycasts();
    }
    for (auto& child : g.children()) {
        // Only a canvas's own children (popups, screens) are looked at for preparing: a walk
        // of every hidden element each frame would cost more than it saves.
        if (child->activeSelf()) emitShown(*child, root, out);
        prepareHidden(*child, root, out);
    }
}

void Renderer::emitElement(GameObject& g, const Frame& parent, DrawList& out) {
    if (g.activeSelf()) emitShown(g, parent, out);
}

// Runs the normal emitShown into a scratch list and keeps only what needs getting ready.
// Descendants that are themselves switched off are still passed over by emitElement.
void Renderer::prepareHidden(GameObject& g, const Frame& parent, DrawList& out) {
    CanvasGroup* group = nullptr;
    for (auto& c : g.components())
        if (c->role() == Component::Role::Group && !c->destroying())
            group = static_cast<CanvasGroup*>(c.get());
    if (!group || !group->prepareWhileHidden()) return;
    // A screen kept active but faded out is hidden as much as a switched-off one.
    if (g.activeSelf() && group->alpha() > 0.001f) return;
    const Vec2 screen{screenW_, screenH_};
    if (group->preparedFor() == screen) return;
    group->preparedFor(screen);
    DrawList shown;
    const size_t clips = clips_.size();
    // While set, emitShown ignores group alphas, keeps commands that are fully transparent and
    // records no raycast targets, so a hidden screen cannot take clicks.
    preparing_ = true;
    emitShown(g, parent, shown);
    preparing_ = false;
    clips_.resize(clips);
    // Clip commands and plain images without art have nothing to get ready and are dropped.
    for (DrawCommand& c : shown.commands)
        if ((c.kind == DrawCommand::Kind::Image && !c.art.empty()) ||
            c.kind == DrawCommand::Kind::Text)
            out.prepare.push_back(std::move(c));
}

// The element is laid out first, since its children's layout reads `f.local` and their placement
// reads `f.origin` and `f.scale`. Then come its own graphics, and the children last, so they are
// drawn on top.
void Renderer::emitShown(GameObject& g, const Frame& parent, DrawList& out) {
    Frame f = parent;
    Vec2 pivot;
    RectTransform* rect = g.rect();
    if (rect) {
        pivot = LayoutRebuilder::layoutElement(*rect, parent.local);  // fitters and groups too
        g.localPosition_ = {pivot.x, pivot.y, g.localPosition_.z};
    } else {
        pivot = g.localPosition_.xy();
    }
    const Vec3 ls = g.localScale();
    // The offset is scaled by the parent but not turned by its rotation: a parent origin of 100 at
    // scale 2 with a pivot of 30 gives 160. Rotation is only summed and passed to the draw
    // commands.
    f.origin = {parent.origin.x + pivot.x * parent.scale.x,
                parent.origin.y + pivot.y * parent.scale.y};
    f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    f.rotation = parent.rotation + g.localRotation();
    if (rect) {
        rect->setCanvasPlacement(f.origin, f.scale);
        f.local = rect->rect();
    } else {
        f.local = {0, 0, 0, 0};
    }
    // Groups are applied before the graphics, so they affect the element itself as well as its
    // children. Alphas multiply (0.5 inside 0.5 gives 0.25), and a flag once false stays false
    // further down.
    for (auto& c : g.components())
        if (c->role() == Component::Role::Group) {
            auto* group = static_cast<CanvasGroup*>(c.get());
            if (!preparing_) f.alpha *= group->alpha();  // prepared as fully shown
            f.interactable = f.interactable && group->interactable();
            f.blocks = f.blocks && group->blocksRaycasts();
        }

    const Rect canvasRect = rect ? rect->canvasRect() : Rect{f.origin.x, f.origin.y, 0, 0};
    // `up` is in pixels with y up, for clipping and hit testing; `down` is the same box with y
    // down, for drawing.
    const Rect up{canvasRect.x * factor_, canvasRect.y * factor_, canvasRect.w * factor_,
                  canvasRect.h * factor_};
    const Rect down{up.x, screenH_ - up.y - up.h, up.w, up.h};
    bool clipped = false;
    for (auto& c : g.components()) {
        if (c->role() == Component::Role::Mask) {
            clipped = true;
            continue;
        }
        if (c->role() != Component::Role::Image && c->role() != Component::Role::Text) continue;
        auto* graphic = static_cast<Graphic*>(c.get());
        if (!graphic->enabled()) continue;
        DrawCommand cmd;
        cmd.rect = down;
        cmd.rotation = f.rotation;
        cmd.color = graphic->color();
        cmd.color.a *= f.alpha;
        if (c->role() == Component::Role::Image) {
            auto* image = static_cast<Image*>(graphic);
            cmd.art = image->art();
            cmd.cornerRadius = image->cornerRadius() * factor_ * std::abs(f.scale.x);
            // Fits the image inside its box at the wanted aspect, centred. For aspect 1, a 200 by
            // 100 box has 2 > 1, so the width becomes 100 and x moves by 50. Only the drawn rect
            // shrinks; the hit area below uses the full box.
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
        } else {
            auto* text = static_cast<Text*>(graphic);
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = text->text();
            // The box in the text's own units: a scaled parent scales the text with it.
            const float sx = std::abs(f.scale.x);
            cmd.fontSize = text->drawnSize(sx > 0 ? canvasRect.w / sx : canvasRect.w) * factor_ *
                           std::abs(f.scale.y);
            cmd.bold = text->bold();
            cmd.align = text->align();
            cmd.wrap = text->wrap();
        }
        // A transparent graphic is not drawn, yet the raycast test below does not look at alpha,
        // so it can still be a target.
        if (cmd.color.a > 0.001f || preparing_) out.commands.push_back(std::move(cmd));
        if (graphic->raycastTarget() && f.blocks && !preparing_) {
            // Cutting by the current clip keeps parts hidden by a mask from being hit. A target
            // that is not interactable is still recorded, with its flag, because blocking and
            // interacting are separate.
            const Rect hit = intersect(up, clips_.back());
            if (hit.w > 0 && hit.h > 0)
                targets_.push_back({Ref<GameObject>(g), hit, f.interactable});
        }
    }
    // Pushed after the element's own graphics, so a mask clips its children and not itself.
    // `clips_` stores the intersection, so nested masks can only narrow the hit area.
    if (clipped) {
        DrawCommand push;
        push.kind = DrawCommand::Kind::PushClip;
        push.rect = down;
        out.commands.push_back(push);
        clips_.push_back(intersect(up, clips_.back()));
    }
    for (auto& child : g.children()) emitElement(*child, f, out);
    // Each push needs its pop in both the draw list and `clips_`, or the siblings that follow
    // would be clipped too.
    if (clipped) {
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::PopClip;
        out.commands.push_back(pop);
        clips_.pop_back();
    }
}

}  // namespace eng
