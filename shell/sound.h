// The shared effects player: button clicks and game effects, muted by the "sound_enabled" switch.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/prefs/preference_store.h"

namespace shell {

class Sound : public eng::Behaviour {
public:
    enum class Button { Default = 0 };
    // Indices into otherClips.
    enum class Others { Slide = 0, Win, GetStar, BallEnd, Star1, Star2, Star3 };

    // Scene data: the effects source, a second source for looping effects, and the clip tables
    // indexed by Button and Others.
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::AudioSource> loopAudioSource;
    std::vector<std::string> buttonClips;
    std::vector<std::string> otherClips;

    // The live player: the one created last.
    inline static eng::Ref<Sound> instance;

    static constexpr const char* kEnabledKey = "sound_enabled";

    // The switch lives in the protected prefs; absent reads as on. These need no live player,
    // so toggles in any scene can use them.
    static bool IsEnabled(const eng::PreferenceStore& store);
    static bool IsMuted(const eng::PreferenceStore& store) { return !IsEnabled(store); }
    // Stores the switch and mutes or unmutes the live player's sources.
    static void SetEnabled(eng::PreferenceStore& store, bool enabled);

    // Both sources are muted exactly when the switch is off.
    void UpdateSetting();

    void PlayButton(Button type = Button::Default);
    // The volume stays on the effects source for later plays, button clicks included.
    void Play(Others type, float volume = 1);
    void Play(const std::string& clip);
    // Starts the given source, only while the switch is on.
    void Play(eng::AudioSource& source);
    void PlayLooping(Others type, float volume = 1);
    void StopLooping();

    void onCreate() override;
    void onStart() override;

private:
    static const std::string* clipAt(const std::vector<std::string>& table, int index);
};

}  // namespace shell
