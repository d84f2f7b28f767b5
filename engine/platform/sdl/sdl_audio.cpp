// Opens the mixer on first use (a missing device only silences the game) and tracks voices.
// Long clips stream: decoding a minute of music whole would stall a frame for tens of ms.
#include "engine/platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 64;
constexpr double kStreamLongerThan = 8;  // seconds

int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path audioDir, Warnings& warnings)
    : audioDir_(std::move(audioDir)), warnings_(warnings) {}

SdlAudio::~SdlAudio() {
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::available() { return open(); }

bool SdlAudio::open() {
    if (state_ != State::Closed) return state_ == State::Open;
    state_ = State::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warnings_.once(std::string("no audio, playing silently: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // Closing the device waits for the audio thread to finish its current buffer, so a short
    // buffer (11.6 ms) leaves a scene quickly; effects start sooner too.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        warnings_.once(std::string("no audio device, playing silently: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    state_ = State::Open;
    return true;
}

const SdlAudio::Clip& SdlAudio::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    Clip& c = clips_[std::string(name)];
    std::filesystem::path file = audioDir_ / (std::string(name) + ".ogg");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        warnings_.once("missing audio " + file.string());
        return c;
    }
    // Opening a stream reads only the headers, so it is a cheap way to learn the length. The
    // format comes from the bytes, as for decoded clips, not from the file name.
    MusicPtr stream{Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1)};
    double seconds = stream ? Mix_MusicDuration(stream.get()) : -1;
    if (seconds > kStreamLongerThan) {
        c.stream = std::move(stream);
        c.length = static_cast<float>(seconds);
        return c;
    }
    stream.reset();
    c.chunk.reset(Mix_LoadWAV(file.c_str()));
    int frameBytes = channels_ * bytesPerSample_;
    if (!c.chunk)
        warnings_.once("cannot decode audio " + file.string() + ": " + Mix_GetError());
    else if (frequency_ > 0 && frameBytes > 0)
        c.length = static_cast<float>(c.chunk->alen) / static_cast<float>(frameBytes) /
                   static_cast<float>(frequency_);
    return c;
}

int SdlAudio::playStream(Mix_Music* stream, float volume, bool loop) {
    // One stream at a time: a new track replaces the old one, as music does.
    Mix_HaltMusic();
    Mix_VolumeMusic(mixVolume(volume));
    if (Mix_PlayMusic(stream, loop ? -1 : 1) != 0) return 0;
    streamVoice_ = nextVoice_++;
    return streamVoice_;
}

int SdlAudio::play(std::string_view name, float volume, bool loop) {
    if (!open()) return 0;
    const Clip& found = clip(name);
    if (found.stream) return playStream(found.stream.get(), volume, loop);
    Mix_Chunk* c = found.chunk.get();
    if (!c) return 0;
    int channel = -1;
    for (size_t i = 0; i < channelVoice_.size() && channel < 0; ++i)
        if (!Mix_Playing(static_cast<int>(i))) channel = static_cast<int>(i);
    if (channel < 0 && channelVoice_.size() < kMaxChannels) {
        channel = static_cast<int>(channelVoice_.size());
        channelVoice_.resize(
            static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size() * 2))),
            0);
    }
    if (channel < 0) return 0;  // every channel busy: drop the effect
    // The volume is set before the channel starts so no sample plays too loud.
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) return 0;
    int voice = nextVoice_++;
    voiceChannel_.erase(channelVoice_[static_cast<size_t>(channel)]);
    channelVoice_[static_cast<size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

int SdlAudio::channelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it == voiceChannel_.end() ? -1 : it->second;
}

void SdlAudio::stop(int voice) {
    if (voice != 0 && voice == streamVoice_) {
        Mix_HaltMusic();
        streamVoice_ = 0;
    }
    if (int ch = channelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (voice != 0 && voice == streamVoice_) Mix_VolumeMusic(mixVolume(volume));
    if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

bool SdlAudio::isPlaying(int voice) const {
    if (voice != 0 && voice == streamVoice_) return Mix_PlayingMusic() != 0;
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

float SdlAudio::clipLength(std::string_view name) {
    if (!open()) return 0;
    return clip(name).length;
}

}  // namespace eng::sdl
