// Opens the mixer on first need (a missing device or library only silences the game) and tracks
// voices. Long clips stream: decoding a minute of music whole would stall a frame for tens of ms.
#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/clip_length.h"

namespace eng::sdl {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 64;
constexpr double kStreamLongerThan = 8;  // seconds

int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path audioDir, Warnings& warnings, Options options)
    : audioDir_(std::move(audioDir)), warnings_(warnings), options_(std::move(options)) {
    if (options_.mixer.empty()) options_.mixer = MixerLib::kSoname;
}

SdlAudio::~SdlAudio() {
    if (state_ == State::Open) {
        lib_->haltChannel(-1);
        lib_->haltMusic();
        // Halted, no channel or stream is read by the audio thread any more.
        clips_.clear();
        if (leaveOpen_) return;
        lib_->closeAudio();
        lib_->quit();
    }
    if (subsystem_ == State::Open && !leaveOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::available() { return open(); }

bool SdlAudio::subsystem() {
    if (subsystem_ != State::Closed) return subsystem_ == State::Open;
    subsystem_ = State::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warnings_.once(std::string("no audio, playing silently: ") + SDL_GetError());
        return false;
    }
    subsystem_ = State::Open;
    return true;
}

bool SdlAudio::open() {
    if (state_ != State::Closed) return state_ == State::Open;
    if (!subsystem()) {
        state_ = State::Failed;
        return false;
    }
    state_ = State::Failed;
    if (prefetch_) prefetch_->wait();
    std::string why;
    lib_ = MixerLib::load(options_.mixer, why);
    if (!lib_) {
        warnings_.once("no sound mixer, playing silently: " + why);
        waiting_.clear();
        return false;
    }
    lib_->init(MIX_INIT_OGG);
    // Closing the device waits for the audio thread to finish its current buffer, so a short
    // buffer (11.6 ms) leaves a scene quickly; effects start sooner too.
    if (lib_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        warnings_.once(std::string("no audio device, playing silently: ") + SDL_GetError());
        lib_->quit();
        waiting_.clear();
        return false;
    }
    Uint16 format = 0;
    lib_->querySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    channelVoice_.assign(static_cast<size_t>(lib_->allocateChannels(kFirstChannels)), 0);
    state_ = State::Open;
    // What was played while the mixer was loading starts now, in order.
    for (const Waiting& w : std::exchange(waiting_, {})) start(w.voice, w.name, w.volume, w.loop);
    return true;
}

bool SdlAudio::mixerReady() {
    if (state_ != State::Closed) return true;
    if (!prefetch_) prefetch_ = std::make_unique<MixerLib::Prefetch>(options_.mixer);
    return prefetch_->done();
}

SdlAudio::Clip& SdlAudio::find(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    return clips_[std::string(name)];
}

std::filesystem::path SdlAudio::fileOf(std::string_view name) const {
    return audioDir_ / (std::string(name) + ".ogg");
}

void SdlAudio::load(const std::string& name, Clip& c) {
    c.loaded = true;
    const std::filesystem::path file = fileOf(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        warnings_.once("missing audio " + file.string());
        return;
    }
    if (state_ != State::Open) return;
    // Opening a stream reads only the headers, so it is a cheap way to learn the length when
    // ours did not tell it. The format comes from the bytes, as for decoded clips, not from the
    // file name.
    MixerLib::Music stream;
    double seconds = c.measured ? c.length : -1;
    if (!c.measured || seconds > kStreamLongerThan) {
        stream = lib_->music(lib_->loadMusRw(SDL_RWFromFile(file.c_str(), "rb"), 1));
        if (!c.measured && stream) seconds = lib_->musicDuration(stream.get());
    }
    if (stream && seconds > kStreamLongerThan) {
        c.stream = std::move(stream);
        c.length = static_cast<float>(seconds);
        return;
    }
    stream.reset();
    c.chunk = lib_->chunk(lib_->loadWavRw(SDL_RWFromFile(file.c_str(), "rb"), 1));
    const int frameBytes = channels_ * bytesPerSample_;
    c.length = 0;
    if (!c.chunk)
        warnings_.once("cannot decode audio " + file.string() + ": " + SDL_GetError());
    else if (frequency_ > 0 && frameBytes > 0)
        c.length = static_cast<float>(c.chunk->alen) / static_cast<float>(frameBytes) /
                   static_cast<float>(frequency_);
}

void SdlAudio::afterFrame(int frames) {
    // The first frame goes out before anything is loaded.
    if (frames < 2 || (waiting_.empty() && toWarm_.empty())) return;
    if (!mixerReady()) return;
    if (state_ == State::Closed && !open()) toWarm_.clear();
    while (!toWarm_.empty()) {
        const std::string name = std::move(toWarm_.front());
        toWarm_.pop_front();
        Clip& c = find(name);
        if (c.loaded) continue;
        load(name, c);
        return;  // one clip a frame keeps each frame short
    }
}

int SdlAudio::startStream(int voice, Mix_Music* stream, float volume, bool loop) {
    // One stream at a time: a new track replaces the old one, as music does.
    lib_->haltMusic();
    lib_->volumeMusic(mixVolume(volume));
    if (lib_->playMusic(stream, loop ? -1 : 1) != 0) return 0;
    streamVoice_ = voice;
    return voice;
}

int SdlAudio::start(int voice, std::string_view name, float volume, bool loop) {
    Clip& found = find(name);
    if (!found.loaded) load(std::string(name), found);
    if (found.stream) return startStream(voice, found.stream.get(), volume, loop);
    Mix_Chunk* c = found.chunk.get();
    if (!c) return 0;
    int channel = -1;
    for (size_t i = 0; i < channelVoice_.size() && channel < 0; ++i)
        if (!lib_->playing(static_cast<int>(i))) channel = static_cast<int>(i);
    if (channel < 0 && channelVoice_.size() < kMaxChannels) {
        channel = static_cast<int>(channelVoice_.size());
        channelVoice_.resize(
            static_cast<size_t>(lib_->allocateChannels(static_cast<int>(channelVoice_.size() * 2))),
            0);
    }
    if (channel < 0) return 0;  // every channel busy: drop the effect
    // The volume is set before the channel starts so no sample plays too loud.
    lib_->volume(channel, mixVolume(volume));
    if (lib_->playChannelTimed(channel, c, loop ? -1 : 0, -1) < 0) return 0;
    voiceChannel_.erase(channelVoice_[static_cast<size_t>(channel)]);
    channelVoice_[static_cast<size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

int SdlAudio::wait(std::string_view name, float volume, bool loop) {
    const float seconds = clipLength(name);
    // A format the headers do not tell has had the mixer loaded to read it.
    if (state_ == State::Open) return start(nextVoice_++, name, volume, loop);
    const Clip& c = find(name);
    if (state_ == State::Failed || (c.loaded && !c.chunk && !c.stream)) return 0;
    const int voice = nextVoice_++;
    if (seconds > kStreamLongerThan) {
        // A track waiting replaces the one waiting before it, as it would once playing.
        std::erase_if(waiting_, [this](const Waiting& w) { return w.voice == streamVoice_; });
        streamVoice_ = voice;
    }
    waiting_.push_back({voice, std::string(name), volume, loop});
    return voice;
}

int SdlAudio::play(std::string_view name, float volume, bool loop) {
    if (options_.startAfterFrames && state_ == State::Closed && !(prefetch_ && prefetch_->done()))
        return wait(name, volume, loop);
    if (!open()) return 0;
    return start(nextVoice_++, name, volume, loop);
}

int SdlAudio::channelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it == voiceChannel_.end() ? -1 : it->second;
}

SdlAudio::Waiting* SdlAudio::waiting(int voice) {
    for (Waiting& w : waiting_)
        if (w.voice == voice) return &w;
    return nullptr;
}

void SdlAudio::stop(int voice) {
    std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
    if (voice != 0 && voice == streamVoice_) {
        if (state_ == State::Open) lib_->haltMusic();
        streamVoice_ = 0;
    }
    if (int ch = channelOf(voice); ch >= 0) lib_->haltChannel(ch);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (Waiting* w = waiting(voice)) w->volume = volume;
    if (state_ != State::Open) return;
    if (voice != 0 && voice == streamVoice_) lib_->volumeMusic(mixVolume(volume));
    if (int ch = channelOf(voice); ch >= 0) lib_->volume(ch, mixVolume(volume));
}

bool SdlAudio::isPlaying(int voice) const {
    if (std::any_of(waiting_.begin(), waiting_.end(),
                    [voice](const Waiting& w) { return w.voice == voice; }))
        return true;
    if (state_ != State::Open) return false;
    if (voice != 0 && voice == streamVoice_) return lib_->playingMusic() != 0;
    int ch = channelOf(voice);
    return ch >= 0 && lib_->playing(ch) != 0;
}

float SdlAudio::clipLength(std::string_view name) {
    // Waiting for the frames, SDL's audio starts with the mixer; otherwise it tells at once
    // whether there is sound at all.
    if (state_ == State::Failed || (!options_.startAfterFrames && !subsystem())) return 0;
    Clip& c = find(name);
    if (c.loaded || c.measured) return c.length;
    const std::filesystem::path file = fileOf(name);
    if (const auto seconds = clipLengthOfFile(file)) {
        c.length = static_cast<float>(*seconds);
        c.measured = true;
        toWarm_.emplace_back(name);
        return c.length;
    }
    // Missing, or a format the headers do not tell: loading says which, or reads the length.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && !open()) return 0;
    load(std::string(name), c);
    return c.length;
}

}  // namespace eng::sdl
