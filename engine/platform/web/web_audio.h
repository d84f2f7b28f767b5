// Sound through Web Audio: clips fetched and decoded by the page on first use, heard from the
// first tap on, as browsers require; the page's side owns the voices.
#pragma once

#include "engine/platform/backend.h"

namespace eng::web {

class Audio final : public AudioDevice {
public:
    int play(std::string_view clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    // A voice waiting for its clip or for the first tap counts as playing.
    bool isPlaying(int voice) const override;
    // 0 until the clip is decoded.
    float clipLength(std::string_view clip) override;
};

}  // namespace eng::web
