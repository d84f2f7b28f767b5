// Textures of SVG art and plain rounded rectangles, rasterised once per pixel size and cached.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/platform/sdl/sdl_handles.h"
#include "engine/platform/sdl/warnings.h"

namespace eng::sdl {

// The pixel size a texture is rasterised at for a wanted size: never smaller, at most about
// 6% larger, so animated sizes reuse a few textures instead of rasterising every frame.
int rasterSize(float pixels, int maxSize);

// A texture and whether every pixel of it is opaque (then it can be copied without blending).
struct Art {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    explicit operator bool() const { return texture != nullptr; }
};

class ArtCache {
public:
    ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, Warnings& warnings);

    // A texture for art NAME drawn at w x h pixels; null when the art is missing or broken.
    Art image(const std::string& name, float w, float h);
    // A white rounded rectangle for w x h pixels with a corner radius in pixels, to be tinted.
    Art plain(float w, float h, float radius);

    // Ends a frame: drops the least recently used textures beyond the memory budget.
    void endFrame();
    // Drops every texture (the renderer lost them).
    void clear() {
        textures_.clear();
        bytes_ = 0;
    }

    int rasterised() const { return rasterised_; }
    size_t cached() const { return textures_.size(); }

private:
    struct Key {
        std::string name;  // empty for plain rectangles
        int w, h, radius;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        TexturePtr texture;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;
    };
    // The pixel size to rasterise at: exact for still art, so it is copied without scaling;
    // in steps while the same art keeps changing size (an animation).
    int pixelSize(const std::string& name, float pixels);

    RsvgHandle* svg(const std::string& name);
    Art remember(Key key, CairoSurfacePtr surface);
    struct Recent {
        uint64_t frame = 0;
        int sizes = 0;
    };
    std::map<std::string, Recent> recent_;  // new sizes rasterised lately, per art

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    Warnings& warnings_;
    int maxSize_ = 4096;
    std::map<std::string, SvgPtr> svgs_;  // null: missing or unreadable, warned once
    std::map<Key, Entry> textures_;
    size_t bytes_ = 0;
    // A screen shows well under 16 MB of art; the rest is art of screens left and sizes passed in
    // animations, which piled up to the old 192 MB budget over a long session.
    size_t budget_ = size_t{32} << 20;
    uint64_t frame_ = 1;
    int rasterised_ = 0;
};

}  // namespace eng::sdl
