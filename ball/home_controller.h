// The ball game's home: continue or play, the world list, back to game selection, the store
// page and a consent panel of its own.
#pragma once

#include "ball/base_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace ball {

class HomeController : public BaseController {
public:
    // The continue text's two lines need a smaller font.
    static constexpr float kContinueFontSize = 40;
    // The play button's nudge as the scene fades.
    static constexpr float kNudgeDistance = 5;
    static constexpr float kNudgeSeconds = 0.4f;

    // Scene data.
    eng::Ref<eng::GameObject> playButton;
    eng::Ref<eng::Text> txtPlay;
    eng::Ref<eng::GameObject> GDPR_Popup;

    void onStart() override;

    void CheckForGDPR();
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    void OnClickMoreGame();
    void gotoMainMenu();
    // The index is not used: every world starts from the world list.
    void OnClick(int index);
    void OnPlayClick();
};

}  // namespace ball
