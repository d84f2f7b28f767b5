// Sound through SDL2_mixer: short clips decoded whole onto channels, long ones (music) streamed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/sdl/sdl_handles.h"
#include "engine/platform/sdl/warnings.h"

namespace eng::sdl {

class SdlAudio final : public AudioDevice {
public:
    SdlAudio(std::filesystem::path audioDir, Warnings& warnings);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int play(std::string_view name, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    float clipLength(std::string_view name) override;

    // False when there is no audio device: the game then plays silently.
    bool available();

private:
    enum class State { Closed, Open, Failed };
    // A clip is either decoded whole or, when long, streamed; neither when it is missing.
    struct Clip {
        ChunkPtr chunk;
        MusicPtr stream;
        float length = 0;
    };
    bool open();
    const Clip& clip(std::string_view name);
    int channelOf(int voice) const;
    int playStream(Mix_Music* stream, float volume, bool loop);

    std::filesystem::path audioDir_;
    Warnings& warnings_;
    State state_ = State::Closed;
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<int> channelVoice_;  // the voice each channel last played
    std::map<int, int> voiceChannel_;
    int streamVoice_ = 0;  // the one streamed clip playing, if any
    int nextVoice_ = 1;
};

}  // namespace eng::sdl
