// Moving the keyboard focus between the controls on screen and pressing the focused one.
#include "engine/ui/focus.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

namespace eng {

namespace {

Rect unite(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 centre(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The element whose click a press at this object would make, or null.
GameObject* clickHolder(GameObject* from) {
    GameObject* holder = nullptr;
    return findHandler<PointerClickHandler>(from, &holder) ? holder : nullptr;
}

// A button or toggle switched off by the game is shown but cannot be used.
bool usable(const GameObject& g) {
    if (const auto* b = g.get<Button>(); b && !b->interactable()) return false;
    if (const auto* t = g.get<Toggle>(); t && !t->interactable()) return false;
    if (const auto* f = g.get<InputField>(); f && !f->interactable()) return false;
    return true;
}

// The scroll view the control sits in, if any.
ScrollRect* scrollOf(GameObject* control) {
    for (GameObject* p = control ? control->parent() : nullptr; p; p = p->parent())
        if (auto* scroll = p->get<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            return scroll;
    return nullptr;
}

bool editingText(const EventSystem& events) {
    for (const auto& t : events.targets())
        if (const GameObject* g = t.object.get())
            if (const auto* f = g->get<InputField>(); f && f->isFocused()) return true;
    return false;
}

}  // namespace

std::vector<Focus::Control> Focus::controls(const EventSystem& events) {
    struct Found {
        GameObject* holder;
        Rect screen;
        bool visible;
    };
    std::vector<Found> found;
    for (const auto& t : events.targets()) {
        GameObject* g = t.object.get();
        if (!g || !g->activeInHierarchy() || !t.interactable) continue;
        GameObject* holder = clickHolder(g);
        if (!holder || !usable(*holder)) continue;
        // Uncovered where this part of it is drawn: the press would reach this control.
        const bool visible = clickHolder(events.raycast(centre(t.screen))) == holder;
        auto it = std::find_if(found.begin(), found.end(),
                               [&](const Found& f) { return f.holder == holder; });
        if (it == found.end()) {
            found.push_back({holder, t.screen, visible});
        } else {
            it->screen = unite(it->screen, t.screen);
            it->visible = it->visible || visible;
        }
    }
    std::erase_if(found, [](const Found& f) { return !f.visible; });

    // Rows from the top: a control whose centre lies within the height of a row's first one
    // joins that row.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.screen.y + a.screen.h > b.screen.y + b.screen.h;
    });
    std::vector<Control> out;
    size_t rowStart = 0;
    while (rowStart < found.size()) {
        const Rect first = found[rowStart].screen;
        size_t rowEnd = rowStart + 1;
        while (rowEnd < found.size()) {
            const float cy = centre(found[rowEnd].screen).y;
            if (cy < first.y || cy > first.y + first.h) break;
            ++rowEnd;
        }
        std::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         found.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [](const Found& a, const Found& b) { return a.screen.x < b.screen.x; });
        for (size_t i = rowStart; i < rowEnd; ++i)
            out.push_back({Ref<GameObject>(found[i].holder), found[i].screen});
        rowStart = rowEnd;
    }
    return out;
}

void Focus::process(Engine& engine) {
    Input& in = engine.input();
    for (const PointerSample& s : in.samples())
        if (s.phase == PointerSample::Phase::Down) shown_ = false;
    const EventSystem& events = engine.events();
    if (in.keys().empty() || editingText(events)) return;
    std::optional<std::vector<Control>> list;  // found once, at the first key that needs it
    for (const Key key : in.keys()) {
        const int direction = key == Key::Tab || key == Key::Right || key == Key::Down    ? 1
                              : key == Key::BackTab || key == Key::Left || key == Key::Up ? -1
                                                                                          : 0;
        const bool pressKey = key == Key::Enter || key == Key::Space;
        if (direction == 0 && !pressKey) continue;
        if (!list) list = controls(events);
        if (direction != 0) {
            step(*list, direction);
            continue;
        }
        GameObject* g = focused();
        if (!g) continue;
        // Only a control still on screen and usable is pressed; what it does shows next frame.
        for (const Control& c : *list)
            if (c.object.get() == g) {
                press(*g);
                return;
            }
    }
}

void Focus::step(const std::vector<Control>& list, int direction) {
    if (list.empty()) return;
    const int n = static_cast<int>(list.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (list[static_cast<size_t>(i)].object.get() == focused_.get()) at = i;
    if (!shown_ && at >= 0) {
        shown_ = true;  // the first key shows where the focus already is
        return;
    }
    shown_ = true;
    if (at < 0) {
        at = direction > 0 ? 0 : n - 1;
    } else {
        const int next = (at + direction + n) % n;
        // Leaving a list that goes on out of sight: it scrolls a step instead, and the next key
        // finds what came into view.
        ScrollRect* here = scrollOf(list[static_cast<size_t>(at)].object.get());
        if (here && scrollOf(list[static_cast<size_t>(next)].object.get()) != here &&
            here->canScroll(direction)) {
            here->scrollStep(direction);
            return;
        }
        at = next;
    }
    focused_ = list[static_cast<size_t>(at)].object;
    // A control partly out of its list's view scrolls into it, so the next one comes in sight.
    if (GameObject* g = focused_.get(); g && g->rect())
        if (ScrollRect* scroll = scrollOf(g)) scroll->reveal(*g->rect());
}

void Focus::press(GameObject& control) {
    PointerEventData e;
    const Rect r = ring(control.engine().events()).value_or(Rect{});
    e.position = e.pressPosition = centre(r);
    Ref<GameObject> alive(control);
    if (auto* h = findHandler<PointerDownHandler>(alive.get())) h->onPointerDown(e);
    if (!alive) return;
    if (auto* h = findHandler<PointerUpHandler>(alive.get())) h->onPointerUp(e);
    if (!alive) return;
    if (auto* h = findHandler<PointerClickHandler>(alive.get())) h->onPointerClick(e);
}

std::optional<Rect> Focus::ring(const EventSystem& events) const {
    const GameObject* g = focused();
    if (!g || !g->activeInHierarchy()) return std::nullopt;
    std::optional<Rect> r;
    bool uncovered = false;  // under a dialog's overlay it has no ring
    for (const auto& t : events.targets()) {
        GameObject* o = t.object.get();
        if (!o || clickHolder(o) != g) continue;
        r = r ? unite(*r, t.screen) : t.screen;
        uncovered = uncovered || clickHolder(events.raycast(centre(t.screen))) == g;
    }
    return uncovered ? r : std::nullopt;
}

}  // namespace eng
