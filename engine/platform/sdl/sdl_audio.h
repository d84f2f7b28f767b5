// Sound through SDL2_mixer: short clips decoded whole onto channels, long ones (music) streamed.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/sdl/mixer_lib.h"
#include "engine/platform/sdl/warnings.h"

namespace eng::sdl {

class SdlAudio final : public AudioDevice {
public:
    struct Options {
        std::string mixer;  // SDL2_mixer's soname; empty: the usual one
        // Sound played before the mixer is ready waits for it instead of loading it there and
        // then: the mixer is loaded on a helper thread once the first frames are out.
        bool startAfterFrames = false;
    };
    SdlAudio(std::filesystem::path audioDir, Warnings& warnings, Options options);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int play(std::string_view name, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    // Read from the file's headers when it can be; the clip is then decoded after a later frame,
    // or by its first play if that comes sooner.
    float clipLength(std::string_view name) override;

    // False when there is no audio device: the game then plays silently.
    bool available();
    // Called after each frame is shown (frames counts them): from the second on, starts the
    // sound that waits and decodes one clip asked about, loading the mixer when first needed.
    void afterFrame(int frames);
    // Whether SDL2_mixer has been loaded (it is only when sound is first made ready).
    bool mixerLoaded() const { return lib_ != nullptr; }
    // Silences everything and leaves the device to the operating system: closing it waits for
    // SDL's audio thread to drain two buffers, which a program about to end need not do.
    void leaveOpen() { leaveOpen_ = true; }

private:
    enum class State { Closed, Open, Failed };
    // A clip is decoded whole or, when long, streamed; neither when missing or not loaded yet.
    struct Clip {
        MixerLib::Chunk chunk;
        MixerLib::Music stream;
        float length = 0;
        bool loaded = false;    // decoding was tried
        bool measured = false;  // the length was read from the headers
    };
    // A play waiting for the mixer, with the voice it was given.
    struct Waiting {
        int voice;
        std::string name;
        float volume;
        bool loop;
    };
    bool subsystem();
    bool open();
    bool mixerReady();
    Clip& find(std::string_view name);
    std::filesystem::path fileOf(std::string_view name) const;
    void load(const std::string& name, Clip& c);
    int start(int voice, std::string_view name, float volume, bool loop);
    int startStream(int voice, Mix_Music* stream, float volume, bool loop);
    int wait(std::string_view name, float volume, bool loop);
    int channelOf(int voice) const;
    Waiting* waiting(int voice);

    std::filesystem::path audioDir_;
    Warnings& warnings_;
    Options options_;
    std::unique_ptr<MixerLib::Prefetch> prefetch_;
    std::unique_ptr<MixerLib> lib_;
    State subsystem_ = State::Closed;  // SDL's audio, which tells whether there is sound at all
    State state_ = State::Closed;      // the mixer on a device
    bool leaveOpen_ = false;
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
    std::map<std::string, Clip, std::less<>> clips_;
    std::deque<std::string> toWarm_;  // clips asked about, not decoded yet
    std::vector<Waiting> waiting_;    // in the order played
    std::vector<int> channelVoice_;   // the voice each channel last played
    std::map<int, int> voiceChannel_;
    int streamVoice_ = 0;  // the one streamed clip playing (or waiting), if any
    int nextVoice_ = 1;
};

}  // namespace eng::sdl
