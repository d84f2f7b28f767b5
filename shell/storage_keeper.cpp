// Asking once for the progress to be kept.
#include "shell/storage_keeper.h"

#include "engine/core/engine.h"
#include "shell/progress_code/progress_record.h"

namespace shell {

void StorageKeeper::onEnable() {
    if (asked_ || listener_) return;
    eng::Engine& e = engine();
    listener_ = e.prefs().changed.subscribe([this, &e](std::string_view key) {
        if (asked_ || !IsLevelResultKey(key)) return;
        // Silent: the scripted runs' logs stay as they were.
        asked_ = true;
        e.backend().askToKeepStorage();
    });
}

void StorageKeeper::onDisable() {
    if (listener_) engine().prefs().changed.unsubscribe(listener_);
    listener_ = 0;
}

}  // namespace shell
