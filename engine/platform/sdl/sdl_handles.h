// Owning handles for the C objects of SDL and SDL2_ttf (the mixer's are in mixer_lib.h).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace eng::sdl {

template <typename T, void (*Free)(T*)>
struct CDeleter {
    void operator()(T* p) const {
        if (p) Free(p);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, CDeleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, CDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, CDeleter<SDL_Texture, SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, CDeleter<SDL_Surface, SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, CDeleter<TTF_Font, TTF_CloseFont>>;

}  // namespace eng::sdl
