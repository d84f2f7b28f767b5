// The new-version notice: asked of the platform in each scene's first frame with a toast.
#include "common/update_notice.h"

#include "common/toast.h"
#include "engine/core/engine.h"

namespace common {

void UpdateNotice::onUpdate() {
    if (checked_) return;
    Toast* toast = Toast::instance.get();
    if (toast == nullptr) return;
    checked_ = true;
    if (engine().takeUpdateReady()) toast->ShowMessage(kMessage, kDuration);
}

}  // namespace common
