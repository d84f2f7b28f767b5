// Sound through SDL2_mixer: every clip is a decoded chunk playing on a mixer channel.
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

    int play(std::string_view clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    float clipLength(std::string_view clip) override;

    // False when there is no audio device: the game then plays silently.
    bool available();

private:
    enum class State { Closed, Open, Failed };
    bool open();
    Mix_Chunk* chunk(std::string_view clip);
    int channelOf(int voice) const;

    std::filesystem::path audioDir_;
    Warnings& warnings_;
    State state_ = State::Closed;
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
    std::map<std::string, ChunkPtr, std::less<>> chunks_;  // null: missing, warned once
    std::vector<int> channelVoice_;                        // the voice each channel last played
    std::map<int, int> voiceChannel_;
    int nextVoice_ = 1;
};

}  // namespace eng::sdl
