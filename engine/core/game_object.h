// Game objects: a node of the scene tree with a name, tag, layer, active flag, transform and
// components. A parent owns its children; a scene owns its roots.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace eng {

class Scene;
class RectTransform;

// What the renderer drew of an object's subtree in its last layout pass: where in that pass's
// draw list and targets, and what it was laid out from (its own record; engine/render).
struct DrawnSubtree {
    unsigned long pass = 0;  // the layout pass; 0: never drawn
    unsigned long at = 0;    // Engine::changes() when the subtree was laid out
    size_t first = 0, last = 0, firstTarget = 0, lastTarget = 0;
    float from[17] = {};  // the parent's placement, clip and scale it was laid out in
};

class GameObject final : public Tracked {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    int layer() const { return layer_; }
    void layer(int value) { layer_ = value; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Transform. Rotation is about z in degrees; world values ignore parents' rotation.
    Vec3 localPosition() const { return localPosition_; }
    // On an interface element this moves its anchored position by the same offset.
    void localPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void localScale(Vec3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        changed();
    }
    float localRotation() const { return localRotation_; }
    void localRotation(float degrees) {
        if (degrees == localRotation_) return;
        localRotation_ = degrees;
        changed();
    }
    Vec3 position() const;
    void position(Vec3 world);
    Vec3 lossyScale() const;
    // The world point of a point given in this object's local space.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent, bool keepWorldPosition = false);
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t i) const { return *children_[i]; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t siblingIndex() const;
    void siblingIndex(size_t index);
    void setAsLastSibling();
    // First descendant (depth first, this object included) with the name.
    GameObject* find(std::string_view name);
    GameObject& createChild(std::string name);

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) {
        T* found = nullptr;
        visit(
            [&](GameObject& g) {
                if (!found) found = g.get<T>();
                return !found;
            },
            includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        visit(
            [&](GameObject& g) {
                for (T* t : g.getAll<T>()) out.push_back(t);
                return true;
            },
            includeInactive);
        return out;
    }
    template <class T>
    T* getInParent() {
        for (GameObject* g = this; g; g = g->parent_)
            if (T* t = g->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    RectTransform* rect() const { return rect_; }

    // Walks this object and its descendants depth first; the visitor returns false to stop.
    bool visit(const std::function<bool(GameObject&)>& visitor, bool includeInactive);

    // Destroys the object and its children at the end of the frame.
    void destroy();
    bool destroying() const { return destroying_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class Behaviour;
    friend class Renderer;
    void attach(std::unique_ptr<Component> component);
    // Something drawn or laid out changed (Engine::noteChanged); the tree's shape, activation or
    // behaviours changed (Engine::noteTreeChanged). Both mark this object and its ancestors, so
    // the renderer lays out again only the subtrees with a change in them.
    void changed();
    void treeChanged();
    void markChanged();
    // Called when the active-in-hierarchy state may have changed below this object.
    void refreshActivation(bool wasActive);
    void activateComponents();
    void deactivateComponents();
    std::unique_ptr<GameObject> detach();
    void moveToScene(Scene& scene);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroying_ = false;
    // Engine::changes() when this object or one below it last told a change.
    unsigned long changedAt_ = 0;
    DrawnSubtree drawn_;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    GameObject* parent_ = nullptr;
    RectTransform* rect_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
