// The floor of a redraw: a frame's draw list executed with the least work SDL2 allows, every
// picture prepared beforehand at its whole-pixel size and copied in place.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/draw_list.h"
#include "engine/platform/sdl/sdl_art.h"
#include "engine/platform/sdl/sdl_handles.h"
#include "engine/platform/sdl/sdl_text.h"

namespace bench {

class FloorDraw {
public:
    // A window and software renderer of its own, of the given size.
    FloorDraw(int width, int height, const std::filesystem::path& assets);
    ~FloorDraw();

    // Prepares every picture of list; false when the window could not be made.
    bool prepare(const eng::DrawList& list);
    // Clears, copies every prepared picture, presents.
    void draw();

private:
    struct Blit {
        SDL_Texture* texture = nullptr;  // null: a fill of colour
        SDL_Rect rect{};
        SDL_Color color{};
        bool blend = true;
        int clip = -1;  // index into clips_, -1: none
    };
    eng::sdl::Warnings warnings_;
    eng::sdl::WindowPtr window_;
    eng::sdl::RendererPtr renderer_;
    std::unique_ptr<eng::sdl::ArtCache> art_;
    std::unique_ptr<eng::sdl::SdlText> text_;
    std::filesystem::path fonts_;
    std::vector<eng::sdl::TexturePtr> owned_;
    std::vector<eng::sdl::FontPtr> fontsOpen_;
    std::vector<Blit> blits_;
    std::vector<SDL_Rect> clips_;
    SDL_Color clear_{};
};

}  // namespace bench
