// Audio sources: play a clip once or looping, at a volume, muted or not.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace eng {

class AudioSource : public Behaviour {
public:
    const std::string& clip() const { return clip_; }
    void clip(std::string c) { clip_ = std::move(c); }
    float volume() const { return volume_; }
    void volume(float v);
    bool mute() const { return mute_; }
    void mute(bool m);
    bool loop() const { return loop_; }
    void loop(bool l) { loop_ = l; }
    bool playOnCreate() const { return playOnCreate_; }
    void playOnCreate(bool p) { playOnCreate_ = p; }

    void play();
    void stop();
    bool isPlaying() const;
    // Plays a clip over whatever is playing, at volume × scale; stop() does not end it.
    void playOneShot(const std::string& clip, float volumeScale = 1);

    void onCreate() override;
    void onDisable() override;

private:
    float effective(float scale) const { return mute_ ? 0 : volume_ * scale; }
    std::string clip_;
    float volume_ = 1;
    bool mute_ = false, loop_ = false, playOnCreate_ = false;
    int voice_ = 0;
};

}  // namespace eng
