// The block game's music and effect switches and its effects.
#include "menus/sound_manager.h"

#include "block/stored_value.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace menus {

void SoundManager::onCreate() { instance = this; }

void SoundManager::onStart() {
    eng::PreferenceStore& prefs = engine().prefs();
    muteMusic = block::StoredValue::Int(prefs, kMusicKey, 0, 1, 0) == 1;
    muteSound = block::StoredValue::Int(prefs, kSoundKey, 0, 1, 0) == 1;
    ApplyMusic();
    ApplySound();
    // Asking for a clip's length loads it after a frame, so the first touch of a piece (and the
    // first drop, win and button) does not hold up its frame while the clip is decoded.
    eng::AudioDevice& device = engine().backend().audio();
    for (const std::string* clip :
         {&clipBlockTouch, &clipBlockPlace, &clipWinGame, &starComplete, &button})
        if (!clip->empty()) device.clipLength(*clip);
}

void SoundManager::OnEventMusic() {
    muteMusic = !muteMusic;
    // Kept in memory; the store writes it at its next flush.
    engine().prefs().setInt(kMusicKey, muteMusic ? 1 : 0);
    ApplyMusic();
}

void SoundManager::OnEventSound() {
    muteSound = !muteSound;
    engine().prefs().setInt(kSoundKey, muteSound ? 1 : 0);
    ApplySound();
}

void SoundManager::PlayEffect(const std::string& clip) {
    if (eng::AudioSource* source = audioSound.get()) source->playOneShot(clip);
}

void SoundManager::ApplyMusic() {
    // Only the volume changes: muted music keeps playing and resumes where it is.
    if (eng::AudioSource* source = BGM.get()) source->volume(muteMusic ? 0.f : kMusicVolume);
    for (auto& image : buttonMusic)
        if (eng::Image* i = image.get()) i->art(muteMusic ? musicOff : musicOn);
}

void SoundManager::ApplySound() {
    if (eng::AudioSource* source = audioSound.get()) source->volume(muteSound ? 0.f : kSoundVolume);
    for (auto& image : buttonSound)
        if (eng::Image* i = image.get()) i->art(muteSound ? soundOff : soundOn);
}

}  // namespace menus
