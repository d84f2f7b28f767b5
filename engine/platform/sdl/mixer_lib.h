// SDL2_mixer, loaded through dlopen rather than linked: with the dozen codec and synthesiser
// libraries it brings it takes 10-15 ms to map, which is better spent after the first frame, on a
// helper thread, than by the loader before main().
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace eng::sdl {

class MixerLib {
public:
    // The library the desktop build expects.
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

    // Loads the library by name; null, with the reason in error, when it cannot be loaded.
    static std::unique_ptr<MixerLib> load(const std::string& soname, std::string& error);

    // Maps a library on a thread of its own until waited for, so load() then finds it mapped.
    class Prefetch {
    public:
        explicit Prefetch(std::string soname);
        ~Prefetch() { wait(); }
        Prefetch(const Prefetch&) = delete;
        Prefetch& operator=(const Prefetch&) = delete;
        void wait() {
            if (thread_.joinable()) thread_.join();
        }
        // Whether the library is mapped (or failed to be), so wait() would not block.
        bool done() const { return done_.load(std::memory_order_acquire); }

    private:
        std::atomic<bool> done_{false};
        std::thread thread_;
    };

    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_LoadMUS_RW) loadMusRw = nullptr;
    decltype(&Mix_MusicDuration) musicDuration = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;

    struct ChunkDeleter {
        const MixerLib* lib = nullptr;
        void operator()(Mix_Chunk* c) const { lib->freeChunk(c); }
    };
    struct MusicDeleter {
        const MixerLib* lib = nullptr;
        void operator()(Mix_Music* m) const { lib->freeMusic(m); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using Music = std::unique_ptr<Mix_Music, MusicDeleter>;

    Chunk chunk(Mix_Chunk* c) const { return Chunk(c, ChunkDeleter{this}); }
    Music music(Mix_Music* m) const { return Music(m, MusicDeleter{this}); }
};

}  // namespace eng::sdl
