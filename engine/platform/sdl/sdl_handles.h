// Owning handles for the C objects of SDL, SDL2_ttf, SDL2_mixer, cairo and librsvg.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

namespace eng::sdl {

template <typename T, void (*Free)(T*)>
struct CDeleter {
    void operator()(T* p) const {
        if (p) Free(p);
    }
};

inline void unrefGObject(RsvgHandle* h) { g_object_unref(h); }

using WindowPtr = std::unique_ptr<SDL_Window, CDeleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, CDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, CDeleter<SDL_Texture, SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, CDeleter<SDL_Surface, SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, CDeleter<TTF_Font, TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, CDeleter<Mix_Chunk, Mix_FreeChunk>>;
using MusicPtr = std::unique_ptr<Mix_Music, CDeleter<Mix_Music, Mix_FreeMusic>>;
using CairoSurfacePtr =
    std::unique_ptr<cairo_surface_t, CDeleter<cairo_surface_t, cairo_surface_destroy>>;
using CairoPtr = std::unique_ptr<cairo_t, CDeleter<cairo_t, cairo_destroy>>;
using SvgPtr = std::unique_ptr<RsvgHandle, CDeleter<RsvgHandle, unrefGObject>>;

}  // namespace eng::sdl
