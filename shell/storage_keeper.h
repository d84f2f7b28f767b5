// Asks the platform to keep the stored progress (a browser's persistent storage) the first time
// a level result is stored in a run: the moment there is progress worth keeping.
#pragma once

#include "engine/core/component.h"

namespace shell {

class StorageKeeper : public eng::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;

private:
    int listener_ = 0;
    bool asked_ = false;
};

}  // namespace shell
