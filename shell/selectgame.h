// The game-selection scene's controller: asks once for advertising consent, then loads the
// chosen game.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace shell {

class Selectgame : public eng::Behaviour {
public:
    // Scene data: the consent panel, hidden until needed.
    eng::Ref<eng::GameObject> GDPR_Popup;

    void onStart() override;

    void CheckForGDPR();
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    void MoveBlock();
    void SlideBall();

    // The consent key: absent or -1 undecided, 0 accepted, 1 declined.
    static constexpr const char* kConsentKey = "npa";

private:
    void answer(int choice);
};

}  // namespace shell
