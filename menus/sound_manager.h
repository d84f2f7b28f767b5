// The block game's own sound: one source for music, one for effects, and two switches kept
// under their own preference keys.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace menus {

class SoundManager : public eng::Behaviour {
public:
    static constexpr const char* kMusicKey = "Music";
    static constexpr const char* kSoundKey = "Sound";
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kSoundVolume = 1.f;

    static inline eng::Ref<SoundManager> instance;

    eng::Ref<eng::AudioSource> audioSound;
    eng::Ref<eng::AudioSource> BGM;
    std::string button;
    std::string clipWinGame;
    std::string clipBlockTouch;
    std::string clipBlockPlace;
    std::string starComplete;
    std::vector<eng::Ref<eng::Image>> buttonSound;
    std::vector<eng::Ref<eng::Image>> buttonMusic;
    std::string musicOn, musicOff, soundOn, soundOff;
    bool muteSound = false;
    bool muteMusic = false;

    void OnEventMusic();
    void OnEventSound();
    void StarCompletedSound() { PlayEffect(starComplete); }
    void WinGameSound() { PlayEffect(clipWinGame); }
    void TouchBlock() { PlayEffect(clipBlockTouch); }
    void BlockPlace() { PlayEffect(clipBlockPlace); }
    void OnEventButtonSound() { PlayEffect(button); }

    void onCreate() override;
    void onStart() override;

private:
    // A one-shot over whatever plays; a muted one still starts, at volume 0.
    void PlayEffect(const std::string& clip);
    void ApplyMusic();
    void ApplySound();
};

}  // namespace menus
