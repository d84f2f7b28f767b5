// A self-registering single-instance behaviour base: class Foo : public SingletonComponent<Foo>.
//
// The slot is a weak reference, so it reads empty once the registered instance has been
// destroyed (a scene change, for example). Instance() needs to know where to search when the
// slot is empty, so it takes the engine: Foo::Instance(engine()).
#pragma once

#include <string>

#include "common/type_name.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/tracked.h"

namespace common {

template <class T>
class SingletonComponent : public eng::Behaviour {
public:
    // The registered instance; when there is none, the first active and enabled T of the loaded
    // scenes (active scene first), which then becomes the registered one. May return null.
    static T* Instance(eng::Engine& engine) {
        if (!instance) instance = find(engine);
        if (!instance) {
            engine.log().warning(
                "[SingletonComponent] Returning null instance for component of type " + TypeName() +
                ".");
        }
        return instance.get();
    }
    // Whether the slot holds a live instance; never searches.
    static bool Exists() { return instance.alive(); }

    // The first instance created wins; a later one is told off and left unregistered.
    bool SetInstance() {
        T* mine = gameObject().template get<T>();
        if (!mine) mine = static_cast<T*>(this);
        if (instance && instance.get() != mine) {
            engine().log().warning("[SingletonComponent] Instance already set for type " +
                                   TypeName());
            return false;
        }
        instance = mine;
        return true;
    }

    // A subclass that overrides this calls SingletonComponent<T>::onCreate() first.
    void onCreate() override { SetInstance(); }

    static std::string TypeName() { return readableTypeName(typeid(T)); }

protected:
    SingletonComponent() = default;

private:
    static T* find(eng::Engine& engine) {
        for (eng::Scene* scene : {engine.activeScene(), &engine.keptScene()}) {
            if (!scene) continue;
            for (T* t : scene->template findObjectsOfType<T>())
                if (t->isActiveAndEnabled()) return t;
        }
        return nullptr;
    }

    inline static eng::Ref<T> instance;
};

}  // namespace common
