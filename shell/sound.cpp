// The shared effects player.
#include "shell/sound.h"

#include "common/protected_prefs.h"
#include "engine/core/engine.h"

namespace shell {

// Plays effects through two scene sources and keeps their mute state in line with a stored switch.
// SetEnabled writes the switch first and then has the live player read it back, so that order
// matters. Table clips are chosen through clipAt, and a missing source or table entry means
// silence, not an error.
bool Sound::IsEnabled(const eng::PreferenceStore& store) {
    return common::CProtectedPrefs::GetInt(store, kEnabledKey, 1) != 0;
}

void Sound::SetEnabled(eng::PreferenceStore& store, bool enabled) {
    common::CProtectedPrefs::SetInt(store, kEnabledKey, enabled ? 1 : 0);
    if (instance) instance->UpdateSetting();
}

void Sound::UpdateSetting() {
    const bool muted = IsMuted(engine().prefs());
    if (audioSource) audioSource->mute(muted);
    if (loopAudioSource) loopAudioSource->mute(muted);
}

const std::string* Sound::clipAt(const std::vector<std::string>& table, int index) {
    // An enum value past the table is allowed: with two clips, Win (1) plays and GetStar (2) gives
    // nullptr.
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<size_t>(index)];
}

void Sound::PlayButton(Button type) {
    const std::string* clip = clipAt(buttonClips, static_cast<int>(type));
    if (clip && audioSource) audioSource->playOneShot(*clip);
}

void Sound::Play(Others type, float volume) {
    if (!audioSource) return;
    // Set before the lookup, so the volume changes even when the table has no clip.
    audioSource->volume(volume);
    if (const std::string* clip = clipAt(otherClips, static_cast<int>(type)))
        audioSource->playOneShot(*clip);
}

void Sound::Play(const std::string& clip) {
    if (audioSource) audioSource->playOneShot(clip);
}

void Sound::Play(eng::AudioSource& source) {
    // UpdateSetting does not mute a caller's own source, so the switch is tested here, at the
    // start only.
    if (IsEnabled(engine().prefs())) source.play();
}

void Sound::PlayLooping(Others type, float volume) {
    if (!loopAudioSource) return;
    loopAudioSource->volume(volume);
    const std::string* clip = clipAt(otherClips, static_cast<int>(type));
    if (!clip) return;
    // Played as the source's own clip, not a one-shot, so StopLooping can end it.
    loopAudioSource->clip(*clip);
    loopAudioSource->play();
}

void Sound::StopLooping() {
    if (loopAudioSource) loopAudioSource->stop();
}

void Sound::onCreate() { instance = this; }

void Sound::onStart() { UpdateSetting(); }

}  // namespace shell
