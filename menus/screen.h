// Base of the block game's full-size screens: an id and a show and a hide transition.
#pragma once

#include <string>

#include "common/animation_curve.h"
#include "common/ui_animation.h"
#include "common/ui_panel.h"
#include "engine/core/signal.h"

namespace menus {

class Screen : public common::UIPanel {
public:
    // How a screen comes in or goes out; one record per direction, filled by the scene.
    struct TransitionInfo {
        enum class Type { Fade, Swipe };
        bool animate = false;
        Type animationType = Type::Fade;
        float animationDuration = 0;
        common::UIAnimation::Style animationStyle = common::UIAnimation::Style::Linear;
        common::AnimationCurve animationCurve;
        // Fires every time the transition is run, when it starts.
        eng::Signal<> onTransition;
    };

    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    const std::string& Id() const { return id; }

    // Called once by the screen manager at start-up, before the screen is first hidden.
    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);

    void Transition(TransitionInfo& info, bool back, bool immediate, bool show);
    // Opacity 1 or 0; takes input only while visible.
    void SetVisibility(bool visible);

private:
    void Start(common::UIAnimation& anim, const TransitionInfo& info, bool show);
    void Fade(TransitionInfo& info, float duration, bool show);
    void Swipe(TransitionInfo& info, float duration, bool back, bool show);
    float Width() const;
};

}  // namespace menus
