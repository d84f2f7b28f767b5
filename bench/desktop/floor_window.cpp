// The floor of start-up: the least a program can do to show one line of text in an SDL2 window
// with the software renderer. The desktop benchmarks time the game against it.
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const std::string font = argc > 1 ? argv[1] : PP_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf";
    // The window's framebuffer in memory, not behind a GPU context the software renderer does
    // not need.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "desktop_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* f = TTF_OpenFont(font.c_str(), 32);
    if (!renderer || !f) {
        std::fprintf(stderr, "desktop_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(f, "Puzzle Pair", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_SetRenderDrawColor(renderer, 0x20, 0x28, 0x38, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect at{(540 - line->w) / 2, (960 - line->h) / 2, line->w, line->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    // The start-up benchmark's clock stops here, as the game's does at its first present.
    if (const char* fd = std::getenv("PP_FIRST_PICTURE_FD"); fd && std::atoi(fd) > 2) {
        const char shown = '1';
        if (write(std::atoi(fd), &shown, 1) != 1) std::fprintf(stderr, "desktop_floor: no pipe\n");
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    TTF_CloseFont(f);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
