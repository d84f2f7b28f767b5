// Consent check and game choice.
#include "shell/selectgame.h"

#include "common/timer.h"
#include "engine/core/engine.h"
#include "shell/consent.h"

namespace shell {

void Selectgame::onStart() {
    common::Timer::Schedule(*this, 0.2f, [this] { CheckForGDPR(); });
}

void Selectgame::CheckForGDPR() { Consent::Check(engine(), GDPR_Popup.get()); }

void Selectgame::OnUserClickAccept() { Consent::Answer(engine(), GDPR_Popup.get(), Consent::kAccepted); }

void Selectgame::OnUserClickCancel() { Consent::Answer(engine(), GDPR_Popup.get(), Consent::kDeclined); }

void Selectgame::OnUserClickPrivacyPolicy() { Consent::OpenPrivacyPolicy(engine()); }

void Selectgame::MoveBlock() { engine().loadScene("Game"); }

void Selectgame::SlideBall() { engine().loadScene("Home"); }

}  // namespace shell
