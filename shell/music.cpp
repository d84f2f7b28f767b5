// The shared background-music player.
#include "shell/music.h"

#include <algorithm>

#include "common/protected_prefs.h"
#include "engine/core/engine.h"

namespace shell {

bool Music::IsEnabled(const eng::PreferenceStore& store) {
    return common::CProtectedPrefs::GetInt(store, kEnabledKey, 1) != 0;
}

void Music::SetEnabled(eng::PreferenceStore& store, bool enabled, bool updateMusic) {
    common::CProtectedPrefs::SetInt(store, kEnabledKey, enabled ? 1 : 0);
    if (updateMusic && instance) instance->UpdateSetting();
}

void Music::UpdateSetting() {
    if (!audioSource) return;
    if (IsEnabled(engine().prefs()))
        Play(currentType);
    else
        audioSource->stop();
}

void Music::Play(Type type) {
    if (type == Type::None) return;
    if (type == currentType && audioSource && audioSource->isPlaying()) return;
    // A second call during a fade starts a second routine; the one that finishes last wins.
    startRoutine(Switch(type));
}

void Music::Stop() {
    if (audioSource) audioSource->stop();
}

void Music::onCreate() { instance = this; }

eng::Routine Music::Switch(Type type) {
    while (audioSource && audioSource->volume() >= 0.1f) {
        // Each step is taken off frame by frame in proportion to the time passed, so the fade
        // has no audible jumps. Lowering from the current volume, rather than setting it, lets
        // two overlapping fades add up.
        const eng::Time& time = engine().time();
        const double end = time.time() + kFadeInterval;
        double last = time.time();
        // The frames' steps may sum to a hair under the interval; that counts as done.
        while (last < end - 1e-6) {
            co_await eng::WaitFrame{};
            const double now = std::min(time.time(), end);
            const auto share = static_cast<float>((now - last) / kFadeInterval);
            last = now;
            if (audioSource) audioSource->volume(audioSource->volume() - kFadeStep * share);
        }
    }
    if (!audioSource) co_return;
    audioSource->stop();
    currentType = type;
    const auto index = static_cast<size_t>(type);
    audioSource->clip(index < musicClips.size() ? musicClips[index] : std::string());
    // Full volume before starting, so the new track is heard from its first sample.
    audioSource->volume(1);
    if (IsEnabled(engine().prefs())) audioSource->play();
}

}  // namespace shell
