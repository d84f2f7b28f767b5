// Textures of SVG art and plain rounded rectangles, rasterised once per pixel size and tint, kept
// in memory and, across runs, in the art store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/sdl/art_store.h"
#include "engine/platform/sdl/sdl_handles.h"
#include "engine/platform/sdl/vector_lib.h"
#include "engine/platform/sdl/warnings.h"

namespace eng::sdl {

// The pixel size a texture is rasterised at for a wanted size: never smaller, at most about
// 6% larger, so animated sizes reuse a few textures instead of rasterising every frame.
int rasterSize(float pixels, int maxSize);

// A texture and whether every pixel of it is opaque (then it can be copied without blending).
struct Art {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    bool tinted = true;  // the tint asked for is in the pixels; false: still to be applied
    explicit operator bool() const { return texture != nullptr; }
};

class ArtCache {
public:
    static constexpr uint32_t kWhite = 0xffffffff;  // opaque white: the art as drawn

    // store: where rasters are kept across runs (an empty folder keeps none).
    ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, Warnings& warnings,
             ArtStore store = ArtStore({}));
    ~ArtCache();

    // A texture for art NAME drawn at w x h pixels, its colours and opacity multiplied by tint
    // (0xAARRGGBB) beforehand; null when the art is missing or broken. Art whose tint keeps
    // changing (an animation) comes back white, to be tinted at draw time: see Art::tinted.
    Art image(const std::string& name, float w, float h, uint32_t tint = kWhite);
    // A rounded rectangle of colour and opacity tint for w x h pixels with a corner radius in
    // pixels.
    Art plain(float w, float h, float radius, uint32_t tint = kWhite);
    // The same at exactly w x h pixels with a radius of r pixels, whatever sizes were asked for
    // lately: the corners of a larger rectangle whose straight parts are filled apart.
    Art plainExact(int w, int h, int r, uint32_t tint = kWhite);

    // Ends a frame: drops the least recently used textures beyond the memory budget.
    void endFrame();
    // Drops every texture (the renderer lost them).
    void clear() {
        textures_.clear();
        bytes_ = 0;
    }

    // librsvg and cairo, loaded on first use; null (warned once) when they cannot be.
    const VectorLib* vectorLib();

    int rasterised() const { return rasterised_; }
    int fromStore() const { return fromStore_; }
    size_t cached() const { return textures_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Key {
        std::string name;  // empty for plain rectangles
        int w, h, radius;
        uint32_t tint;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        TexturePtr texture;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;
    };
    struct Recent {
        uint64_t frame = 0;
        int sizes = 0;
    };
    // The pixel size to rasterise at: exact for still art, so it is copied without scaling;
    // in steps while the same art keeps changing size (an animation).
    int pixelSize(const std::string& name, float pixels);
    // The tint to bake: tint itself, or white while this art keeps changing colour.
    uint32_t bakedTint(const std::string& name, int w, int h, uint32_t tint);
    // Counts a frame in which art NAME (empty: plain rectangles) needed a size not kept.
    void noteNewSize(const std::string& name);
    void noteTint(const Key& key);
    Art found(const Key& key, uint32_t tint);
    // The hash of art NAME's file; null (warned once) when it cannot be read.
    std::optional<uint64_t> source(const std::string& name);
    std::optional<Raster> drawSvg(const Key& key);
    std::optional<Raster> drawPlain(const Key& key);
    Art remember(Key key, const Raster& raster, uint32_t tint);
    // A plain rectangle's texture once its key is settled: kept, from the store, or drawn.
    Art plainOf(Key key, uint32_t tint);
    // A texture read from the store; null when the store has no good raster for it.
    Art fromStore(const Key& key, const RasterKey& stored, uint32_t tint);
    Art keep(const Key& key, TexturePtr texture, bool opaque, uint32_t tint);

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    Warnings& warnings_;
    ArtStore store_;
    std::unique_ptr<VectorLib> lib_;
    bool libTried_ = false;
    int maxSize_ = 4096;
    std::map<std::string, std::optional<uint64_t>> sources_;
    std::map<std::string, VectorLib::Svg> svgs_;  // null: unreadable, warned once
    std::map<Key, Entry> textures_;
    std::map<std::string, Recent> recent_;  // new sizes rasterised lately, per art
    std::map<Key, Recent> recentTints_;     // new tints rasterised lately, per art and size
    size_t bytes_ = 0;
    // A screen shows well under 16 MB of art; the rest is art of screens left and sizes passed in
    // animations, which piled up to the old 192 MB budget over a long session.
    size_t budget_ = size_t{32} << 20;
    uint64_t frame_ = 1;
    int rasterised_ = 0;
    int fromStore_ = 0;
};

}  // namespace eng::sdl
