// The marker on every pooled object: whether it waits in its pool, and which pool it belongs to.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace common {

class ObjectPool;

class PoolObject : public eng::Component {
public:
    bool isInPool = false;
    eng::Ref<ObjectPool> pool;
    // Hides a waiting object that stays active (the transparent pool behaviour).
    eng::Ref<eng::CanvasGroup> canvasGroup;
};

}  // namespace common
