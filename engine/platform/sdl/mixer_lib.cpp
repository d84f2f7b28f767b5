// Finds SDL2_mixer by its soname and its functions by name, once.
#include "engine/platform/sdl/mixer_lib.h"

#include "engine/platform/sdl/shared_lib.h"

namespace eng::sdl {

// Prepares SDL2_mixer for use without linking to it. A Prefetch opens the library on its own
// thread and sets done_ when that attempt ends, failed or not; load() then opens the same name on
// the caller's thread and fills a table of function pointers. done_ is declared before thread_, so
// it is initialised before the thread that sets it starts.
MixerLib::Prefetch::Prefetch(std::string soname)
    : thread_([this, name = std::move(soname)] {
          // The handle is the one load() gets again; a failure is reported there.
          std::string ignored;
          openLibrary(name, name, ignored);
          done_.store(true, std::memory_order_release);
      }) {}

std::unique_ptr<MixerLib> MixerLib::load(const std::string& soname, std::string& error) {
    void* handle = openLibrary(soname, soname, error);
    if (!handle) return nullptr;
    auto lib = std::make_unique<MixerLib>();
    SymbolFinder find(handle, soname);
    find(lib->init, "Mix_Init");
    find(lib->quit, "Mix_Quit");
    find(lib->openAudio, "Mix_OpenAudio");
    find(lib->closeAudio, "Mix_CloseAudio");
    find(lib->querySpec, "Mix_QuerySpec");
    find(lib->allocateChannels, "Mix_AllocateChannels");
    find(lib->loadWavRw, "Mix_LoadWAV_RW");
    find(lib->loadMusRw, "Mix_LoadMUS_RW");
    find(lib->musicDuration, "Mix_MusicDuration");
    find(lib->freeChunk, "Mix_FreeChunk");
    find(lib->freeMusic, "Mix_FreeMusic");
    find(lib->playChannelTimed, "Mix_PlayChannelTimed");
    find(lib->playMusic, "Mix_PlayMusic");
    find(lib->haltChannel, "Mix_HaltChannel");
    find(lib->haltMusic, "Mix_HaltMusic");
    find(lib->volume, "Mix_Volume");
    find(lib->volumeMusic, "Mix_VolumeMusic");
    find(lib->playing, "Mix_Playing");
    find(lib->playingMusic, "Mix_PlayingMusic");
    // The caller gets the full table or null: when a function was not found, the partly filled lib
    // is destroyed on return.
    if (!find.complete()) {
        error = find.error();
        return nullptr;
    }
    return lib;
}

}  // namespace eng::sdl
