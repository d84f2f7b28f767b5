// Sound through Web Audio: clips decoded by the page, started after the first tap.
#pragma once

#include "engine/platform/backend.h"

namespace eng::web {

class Audio final : public AudioDevice {
public:
    int play(std::string_view clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    float clipLength(std::string_view clip) override;
};

}  // namespace eng::web
