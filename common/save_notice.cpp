// The save-failure notice: the store says when a run of failed flushes starts; the toast shows it.
#include "common/save_notice.h"

#include "common/toast.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace common {

void SaveNotice::onUpdate() {
    // Without a toast the notice waits for a scene that has one.
    Toast* toast = Toast::instance.get();
    if (toast == nullptr) return;
    if (engine().prefs().takeSaveNotice()) toast->ShowMessage(kMessage, kDuration);
}

}  // namespace common
