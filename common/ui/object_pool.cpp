// Handing pooled objects out and taking them back.
#include "common/ui/object_pool.h"

#include "engine/core/engine.h"

namespace common {

// Reuses objects by keeping a marker component on each one, whose isInPool flag decides whether it
// can be handed out. GetObject clears the flag on a waiting object or builds a new one from the
// template; ReturnObjectToPool sets it again and hides the object. poolObjects keeps entries for
// handed-out objects too, so a return adds nothing to it.
ObjectPool::ObjectPool(ObjectTemplate objectTemplate_, eng::GameObject& waitingPlace,
                       PoolBehaviour behaviour)
    : objectTemplate(std::move(objectTemplate_)), parent(waitingPlace), poolBehaviour(behaviour) {}

eng::GameObject& ObjectPool::GetObject(eng::GameObject& target, bool& instantiated) {
    instantiated = false;
    for (auto& ref : poolObjects) {
        PoolObject* marker = ref.get();
        // An entry whose marker is gone is skipped, not erased, so the scan may pass over every
        // entry before a new object is made.
        if (!marker || !marker->isInPool) continue;
        eng::GameObject& object = marker->gameObject();
        // Moved before being activated, so a deactivated object becomes active under its new
        // parent.
        object.setParent(&target);
        MakeUsable(*marker, object);
        return object;
    }
    eng::GameObject& object = objectTemplate(target);
    auto* marker = object.get<PoolObject>();
    if (!marker) marker = &object.add<PoolObject>();
    marker->pool = this;
    if (poolBehaviour == PoolBehaviour::Transparent && !marker->canvasGroup) {
        // A group already on the object is used rather than a second one added.
        auto* group = object.get<eng::CanvasGroup>();
        marker->canvasGroup = group ? group : &object.add<eng::CanvasGroup>();
    }
    poolObjects.emplace_back(marker);
    instantiated = true;
    MakeUsable(*marker, object);
    return object;
}

void ObjectPool::MakeUsable(PoolObject& marker, eng::GameObject& object) {
    marker.isInPool = false;
    if (poolBehaviour == PoolBehaviour::Transparent) {
        if (eng::CanvasGroup* group = marker.canvasGroup.get()) {
            group->alpha(1);
            group->interactable(true);
            group->blocksRaycasts(true);
        }
    }
    object.setActive(true);
}

void ObjectPool::ReturnObjectToPool(eng::GameObject& object) {
    auto* marker = object.get<PoolObject>();
    if (!marker) return;
    marker->isInPool = true;
    if (poolBehaviour == PoolBehaviour::Transparent) {
        if (eng::CanvasGroup* group = marker->canvasGroup.get()) {
            group->alpha(0);
            group->interactable(false);
            group->blocksRaycasts(false);
        }
    } else {
        object.setActive(false);
    }
    // Without a waiting place the object keeps its parent, yet it still counts as waiting and can
    // be handed out.
    if (eng::GameObject* waiting = parent.get()) object.setParent(waiting);
}

void ObjectPool::ReturnToPool(eng::GameObject& object) {
    auto* marker = object.get<PoolObject>();
    ObjectPool* pool = marker ? marker->pool.get() : nullptr;
    if (!pool) {
        object.engine().log().warning("[ObjectPool] ReturnToPool: " + object.name() +
                                      " does not belong to any pool.");
        return;
    }
    pool->ReturnObjectToPool(object);
}

size_t ObjectPool::waitingCount() const {
    size_t n = 0;
    for (auto& ref : poolObjects)
        if (ref && ref->isInPool) ++n;
    return n;
}

}  // namespace common
