// Game objects: hierarchy, activation and the component lifecycle.
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, so a component never outlives its object's children.
    children_.clear();
    components_.clear();
}

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::changed() {
    scene_->engine().noteChanged();
    markChanged();
}

void GameObject::treeChanged() {
    scene_->engine().noteTreeChanged();
    markChanged();
}

// The counter is read after changed() or treeChanged() has told the engine, so the stamp reflects
// that call. The walk runs up to the root, so one comparison at an ancestor reveals a change
// anywhere below it.
void GameObject::markChanged() {
    const unsigned long now = scene_->engine().changes();
    for (GameObject* g = this; g; g = g->parent_) g->changedAt_ = now;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->active_) return false;
    return true;
}

// The old state has to be read before the flag flips, because refreshActivation compares it with
// the state afterwards. Under an inactive parent both are false, so the flag changes but no
// callbacks run.
void GameObject::setActive(bool active) {
    if (active == active_) return;
    const bool was = activeInHierarchy();
    active_ = active;
    treeChanged();
    refreshActivation(was);
}

void GameObject::refreshActivation(bool wasActive) {
    const bool now = activeInHierarchy();
    if (wasActive == now || scene_->building()) return;
    if (now)
        activateComponents();
    else
        deactivateComponents();
}

// Creation and enable steps for this object and every descendant now active, in tree order.
void GameObject::activateComponents() {
    // Only the object's own flag is tested, since the caller has already established that the
    // ancestors are active. Returning here skips the whole subtree.
    if (!active_ || destroying_) return;
    treeChanged();
    // Indexing with a fresh size() keeps the loop valid when a callback adds components and the
    // vector reallocates.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->isBehaviour() || c->destroying()) continue;
        auto* b = static_cast<Behaviour*>(c);
        // Set before the call, so a nested activation from inside onCreate cannot run it a second
        // time. Disabled behaviours are created too; only onEnable waits for enabled_.
        if (!b->created_) {
            b->created_ = true;
            b->onCreate();
        }
        // The hierarchy is checked again because onCreate may have deactivated the object or an
        // ancestor. live_ pairs each onEnable with one later onDisable.
        if (b->enabled_ && !b->live_ && activeInHierarchy()) {
            b->live_ = true;
            b->onEnable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->activateComponents();
}

// Disable steps for this object and every descendant that was active under it.
void GameObject::deactivateComponents() {
    treeChanged();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->isBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        // Routines stop even on a behaviour that is not live.
        b->stopAllRoutines();
        if (b->live_) {
            b->live_ = false;
            b->onDisable();
        }
    }
    // A child that is off by its own flag is skipped, because its subtree was not active before
    // this change either.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->deactivateComponents();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The reference stays good after the move into components_, since moving a unique_ptr does not
    // move the object it owns.
    Component& c = *component;
    c.owner_ = this;
    treeChanged();
    if (auto* r = dynamic_cast<RectTransform*>(&c); r && !rect_) rect_ = r;
    components_.push_back(std::move(component));
    // A behaviour left out here keeps created_ false, so a later activateComponents() still
    // creates and enables it.
    if (!c.isBehaviour() || scene_->building() || !activeInHierarchy()) return;
    auto& b = static_cast<Behaviour&>(c);
    b.created_ = true;
    b.onCreate();
    if (b.enabled_ && !b.live_ && activeInHierarchy() && !b.destroying()) {
        b.live_ = true;
        b.onEnable();
    }
}

void GameObject::localPosition(Vec3 p) {
    if (p == localPosition_) return;
    changed();
    // The offset needs the old localPosition_, so this comes before the assignment: going from x
    // 10 to x 15 shifts the anchor by 5.
    if (rect_) rect_->anchoredPosition(rect_->anchoredPosition() + (p - localPosition_).xy());
    localPosition_ = p;
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_) s = scaled(s, p->localScale_);
    return s;
}

// Scale first, then offset, then the same in each parent. Local x 1 with scale 2 and position 10
// gives 12; a parent with scale 3 at 0 makes it 36.
Vec3 GameObject::transformPoint(Vec3 local) const {
    Vec3 p = scaled(local, localScale_) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint from the root downwards: 36 / 3 = 12, 12 - 10 = 2, 2 / 2 = 1.
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = p - localPosition_;
    // An axis scaled to zero cannot be inverted, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void GameObject::position(Vec3 world) {
    localPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::siblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const size_t from = siblingIndex();
    // The index counts positions after removal: in A, B, C, moving A to 2 leaves B, C and then
    // inserts at the end. Larger values clamp to the last place.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<long>(from));
    list.insert(list.begin() + static_cast<long>(index), std::move(owned));
    treeChanged();
}

void GameObject::setAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    siblingIndex(list.size() - 1);
}

// Hands ownership to the caller; dropping the result destroys the object. The change is marked
// first, while parent_ still leads to the old ancestors.
std::unique_ptr<GameObject> GameObject::detach() {
    if (parent_)
        parent_->treeChanged();
    else
        treeChanged();
    if (!parent_) return scene_->release(*this);
    auto& list = parent_->children_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == this) {
            auto owned = std::move(*it);
            list.erase(it);
            parent_ = nullptr;
            return owned;
        }
    return nullptr;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // A cycle would make every walk along parent_ endless.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under its own subtree
    // Activation and world position both depend on parent_, so they are taken before detach().
    const bool was = activeInHierarchy();
    const Vec3 world = position();
    auto owned = detach();
    if (parent) {
        if (parent->scene_ != scene_) moveToScene(*parent->scene_);
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
        treeChanged();
    } else {
        scene_->adopt(std::move(owned));
    }
    if (keepWorldPosition) position(world);
    // Comes last, so callbacks see the object in its final place.
    refreshActivation(was);
}

void GameObject::moveToScene(Scene& scene) {
    scene_ = &scene;
    // Each object holds its own scene pointer, so the whole subtree has to be updated.
    for (auto& c : children_) c->moveToScene(scene);
}

GameObject* GameObject::find(std::string_view name) {
    GameObject* found = nullptr;
    visit(
        [&](GameObject& g) {
            if (g.name_ == name) found = &g;
            return !found;
        },
        true);
    return found;
}

GameObject& GameObject::createChild(std::string name) {
    return scene_->create(std::move(name), this);
}

bool GameObject::visit(const std::function<bool(GameObject&)>& visitor, bool includeInactive) {
    // An inactive object hides its whole subtree, including children whose own flag is set.
    if (!includeInactive && !active_) return true;
    if (!visitor(*this)) return false;
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->visit(visitor, includeInactive)) return false;
    return true;
}

void GameObject::destroy() {
    // The flag lets the object be queued only once, however often this is called.
    if (destroying_) return;
    destroying_ = true;
    treeChanged();  // layout groups leave it out from now on
    engine().queueDestroy(*this);
}

Engine& Component::engine() const { return owner_->engine(); }

void Component::destroy() {
    if (destroying_) return;
    // From here get() and getAll() pass over the component, though it still sits in components_.
    destroying_ = true;
    owner_->treeChanged();
    owner_->engine().queueDestroy(*this);
}

}  // namespace eng
