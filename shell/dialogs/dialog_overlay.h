// The dim layer behind dialogs: on while any dialog is open.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace shell {

class DialogController;

class DialogOverlay : public eng::Behaviour {
public:
    // The dim image on this object, found when it is created.
    eng::Ref<eng::Image> overlay;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    eng::Ref<DialogController> manager_;
    int opened_ = 0, closed_ = 0, loaded_ = 0;
};

}  // namespace shell
