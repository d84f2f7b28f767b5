// A scene: the roots of one loaded tree of game objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }

    // A new root object, or a child of parent when one is given.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // The first active object with this name, depth first.
    GameObject* find(std::string_view name) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (T* t = r->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_)
            for (T* t : r->getAllInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    size_t objectCount() const;

    // While a builder fills the scene, creation steps wait until it has finished.
    bool building() const { return building_; }

private:
    friend class Engine;
    friend class GameObject;
    void adopt(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> release(GameObject& root);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool building_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
