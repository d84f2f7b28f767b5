// The shared background-music player: one track at a time, faded out before a switch, stopped by
// the "music_enabled" switch.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "engine/prefs/preference_store.h"

namespace shell {

class Music : public eng::Behaviour {
public:
    enum class Type { None = 0, Background1 = 1, Background2 = 2 };

    // Scene data: the music source and the clip table indexed by Type (entry 0 is never played).
    eng::Ref<eng::AudioSource> audioSource;
    std::vector<std::string> musicClips;
    // The track last started.
    Type currentType = Type::None;

    // The live player: the one created last.
    inline static eng::Ref<Music> instance;

    static constexpr const char* kEnabledKey = "music_enabled";
    // The fade lowers the volume by this much per interval, spread over the interval's frames.
    static constexpr float kFadeStep = 0.2f;
    static constexpr float kFadeInterval = 0.1f;

    // The switch lives in the protected prefs; absent reads as on. These need no live player,
    // so toggles in any scene can use them.
    static bool IsEnabled(const eng::PreferenceStore& store);
    static bool IsMuted(const eng::PreferenceStore& store) { return !IsEnabled(store); }
    // Stores the switch; with updateMusic the live player starts or stops at once.
    static void SetEnabled(eng::PreferenceStore& store, bool enabled, bool updateMusic = false);

    // Switch on: play the current track (a no-op while it plays); switch off: stop the source.
    void UpdateSetting();

    // Fades out whatever plays, then starts the track. Nothing happens for None, or when the
    // track is already playing.
    void Play(Type type);
    void Play() { Play(currentType); }
    void Stop();

    void onCreate() override;

private:
    eng::Routine Switch(Type type);
};

}  // namespace shell
