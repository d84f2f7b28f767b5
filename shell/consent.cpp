// The consent answer and its panel.
#include "shell/consent.h"

#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace shell {

void Consent::Check(eng::Engine& engine, eng::GameObject* panel) {
    if (engine.prefs().getInt(kKey, -1) != -1) return;
    if (panel) panel->setActive(true);
    engine.time().timeScale(0);
}

void Consent::Answer(eng::Engine& engine, eng::GameObject* panel, int choice) {
    engine.prefs().setInt(kKey, choice);
    // The answer must survive a crash right after it: it decides whether the panel comes back.
    engine.prefs().flush();
    if (panel) panel->setActive(false);
    engine.time().timeScale(1);
}

void Consent::OpenPrivacyPolicy(eng::Engine& engine) {
    const std::string url = engine.settings().getString("privacy_policy_url");
    if (!url.empty()) engine.openUrl(url);
}

}  // namespace shell
