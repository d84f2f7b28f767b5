// Consent check and game choice.
#include "shell/selectgame.h"

#include "common/timer.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace shell {

void Selectgame::onStart() {
    common::Timer::Schedule(*this, 0.2f, [this] { CheckForGDPR(); });
}

void Selectgame::CheckForGDPR() {
    if (engine().prefs().getInt(kConsentKey, -1) != -1) return;
    if (auto* panel = GDPR_Popup.get()) panel->setActive(true);
    engine().time().timeScale(0);
}

void Selectgame::answer(int choice) {
    engine().prefs().setInt(kConsentKey, choice);
    // The answer must survive a crash right after it: it decides whether the panel comes back.
    engine().prefs().flush();
    if (auto* panel = GDPR_Popup.get()) panel->setActive(false);
    engine().time().timeScale(1);
}

void Selectgame::OnUserClickAccept() { answer(0); }

void Selectgame::OnUserClickCancel() { answer(1); }

void Selectgame::OnUserClickPrivacyPolicy() {
    const std::string url = engine().settings().getString("privacy_policy_url");
    if (!url.empty()) engine().openUrl(url);
}

void Selectgame::MoveBlock() { engine().loadScene("Game"); }

void Selectgame::SlideBall() { engine().loadScene("Home"); }

}  // namespace shell
