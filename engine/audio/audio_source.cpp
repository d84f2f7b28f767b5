// Audio sources over the backend's audio device.
#include "engine/audio/audio_source.h"

#include "engine/core/engine.h"

namespace eng {

// Clamps to 0..1, so 1.5 becomes 1, and passes the result to a voice already playing.
void AudioSource::volume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (voice_) engine().backend().audio().setVolume(voice_, effective(1));
}

// The voice keeps running at volume 0, so unmuting is heard from wherever the clip has got to.
void AudioSource::mute(bool m) {
    mute_ = m;
    if (voice_) engine().backend().audio().setVolume(voice_, effective(1));
}

void AudioSource::play() {
    // Ends the previous voice first, since only one handle is kept. With an empty clip, play()
    // therefore just silences the source.
    stop();
    if (clip_.empty()) return;
    voice_ = engine().backend().audio().play(clip_, effective(1), loop_);
}

void AudioSource::stop() {
    if (voice_) engine().backend().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ && engine().backend().audio().isPlaying(voice_);
}

// The new voice's handle is not kept, so later volume() and mute() calls do not reach it.
void AudioSource::playOneShot(const std::string& clip, float volumeScale) {
    if (clip.empty()) return;
    engine().backend().audio().play(clip, effective(volumeScale), false);
}

void AudioSource::onCreate() {
    if (playOnCreate_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
