// Scenes: creating and finding objects.
#include "engine/core/scene.h"

#include "engine/core/engine.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

// The object is built for its parent's scene when a parent is given, so a child can belong to a
// scene other than this one. Ownership goes to the parent's children or to the roots, and the
// returned reference does not own.
GameObject& Scene::create(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(parent ? parent->scene() : *this, std::move(name));
    GameObject& g = *owned;
    engine_.noteTreeChanged();
    if (parent) {
        parent->markChanged();
        g.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return g;
}

void Scene::adopt(std::unique_ptr<GameObject> root) {
    engine_.noteTreeChanged();
    root->parent_ = nullptr;
    root->moveToScene(*this);
    roots_.push_back(std::move(root));
}

// Hands ownership to the caller. Just the roots are searched, so an object that has a parent gives
// null and stays where it is.
std::unique_ptr<GameObject> Scene::release(GameObject& root) {
    engine_.noteTreeChanged();
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == &root) {
            // Moved out first, so that erasing the slot destroys an empty pointer and not the
            // object.
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    return nullptr;
}

GameObject* Scene::find(std::string_view name) const {
    GameObject* found = nullptr;
    for (auto& r : roots_) {
        r->visit(
            [&](GameObject& g) {
                // Returning false once a match is set ends the walk; the break below does the same
                // across roots.
                if (g.name() == name) found = &g;
                return !found;
            },
            false);
        if (found) break;
    }
    return found;
}

size_t Scene::objectCount() const {
    size_t n = 0;
    // The comma expression counts the object, then returns true to keep walking; inactive objects
    // count too.
    for (auto& r : roots_) r->visit([&](GameObject&) { return ++n, true; }, true);
    return n;
}

}  // namespace eng
