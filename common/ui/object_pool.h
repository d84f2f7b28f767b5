// Keeps objects made from one template for reuse: hands out a waiting one or makes a new one,
// and takes objects back to a waiting place, either deactivated or active but invisible.
#pragma once

#include <functional>
#include <vector>

#include "common/ui/pool_object.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"

namespace common {

// Makes one object of a kind under the given parent and returns it.
using ObjectTemplate = std::function<eng::GameObject&(eng::GameObject& parent)>;

class ObjectPool : public eng::Tracked {
public:
    enum class PoolBehaviour {
        Deactivate = 0,   // a waiting object is deactivated
        Transparent = 1,  // it stays active, fully transparent and deaf to input
    };

    ObjectTemplate objectTemplate;
    std::vector<eng::Ref<PoolObject>> poolObjects;
    eng::Ref<eng::GameObject> parent;  // where waiting objects sit
    PoolBehaviour poolBehaviour = PoolBehaviour::Deactivate;

    ObjectPool(ObjectTemplate objectTemplate, eng::GameObject& waitingPlace,
               PoolBehaviour behaviour = PoolBehaviour::Deactivate);

    // The first waiting object, or a new one (instantiated = true), made usable under parent.
    eng::GameObject& GetObject(eng::GameObject& parent, bool& instantiated);
    // Back to the waiting place, unusable until handed out again.
    void ReturnObjectToPool(eng::GameObject& object);
    // Finds the object's pool through its marker; warns and changes nothing when it has none.
    static void ReturnToPool(eng::GameObject& object);

    size_t waitingCount() const;

private:
    void MakeUsable(PoolObject& marker, eng::GameObject& object);
};

}  // namespace common
