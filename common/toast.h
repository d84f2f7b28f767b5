// The transient message banner: one message at a time, later ones queued, stale ones dropped.
#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace common {

// The toast's object carries an Animator with the bool "show" (appear and disappear animations);
// its direct children are the visible parts and are active only while a message is up.
class Toast : public eng::Behaviour {
public:
    struct AToast {
        std::string msg;
        float duration = 2;
        float requestTime = 0;  // game clock, seconds
    };

    // Scene data: the background panel, whose width follows the message, and the element that
    // holds the message label.
    eng::Ref<eng::RectTransform> backgroundTransform;
    eng::Ref<eng::RectTransform> messageTransform;

    // The live toast: the one created last.
    inline static eng::Ref<Toast> instance;

    bool isShowing = false;
    std::deque<AToast> queue;

    void ShowMessage(std::string msg, float duration = 2);

    void onCreate() override;

private:
    void ShowOldest();
    void Show(const AToast& toast);
    void SetMessage(const std::string& msg);
    void Hide();
    void CompleteHide();
    void SetChildrenActive(bool active);
    float now() const;
};

}  // namespace common
