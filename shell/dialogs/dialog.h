// The base of every modal dialog: shown and hidden through its animation controller, closed by
// the back key, and asking for an interstitial each time it shows.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "shell/dialogs/dialog_type.h"

namespace shell {

class Dialog : public eng::Behaviour {
public:
    // The controller's resting state and its triggers.
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kShowTrigger = "show";
    static constexpr const char* kHideTrigger = "hide";

    // Scene data: the controller (looked up on this object when unset) and the hide clip, whose
    // length is the delay before the dialog goes. An empty name means no hide animation.
    eng::Ref<eng::Animator> anim;
    std::string hidingAnimation;

    eng::Signal<Dialog&> onDialogOpened;
    eng::Signal<Dialog&> onDialogClosed;
    eng::Signal<> onDialogCompleteClosed;

    DialogType dialogType = DialogType::Ok;  // set by the manager
    bool enableAd = true;
    bool enableEscape = true;
    std::string info;  // the animation state sampled last
    bool isShowing = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    virtual void Show();
    virtual void Close();
    void Hide();
    bool IsIdle();
    bool IsShowing() const { return isShowing; }
    virtual void OnDialogCompleteClosed();

protected:
    // Whether a tap on this dialog's buttons may act: not once it is closing.
    bool AcceptsTaps() const { return isShowing; }

private:
    void DoClose();
    // A closing dialog takes no taps.
    void SetInteractable(bool on);

    int completeListener_ = 0;
    bool closed_ = false;
};

}  // namespace shell
