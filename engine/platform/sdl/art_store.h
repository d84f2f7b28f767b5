// Rasterised art kept across runs in the user's cache folder, so a start draws its pictures
// without parsing or rasterising a single SVG. Each file is checked on reading: a damaged, partly
// written or stale one reads as absent and is written again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng::sdl {

// Straight-alpha ARGB pixels, row after row with no padding.
struct Raster {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    bool opaque = false;
};

// What a raster is made from and at what size: a picture (its name and the hash of its file's
// bytes) or a plain rectangle (no name), drawn w x h with a corner radius and a baked tint.
struct RasterKey {
    std::string name;
    uint64_t source = 0;
    int w = 0, h = 0, radius = 0;
    uint32_t tint = 0;
};

class ArtStore {
public:
    // No folder: nothing is kept. A seed is a second folder, read only and read after the first:
    // the art of the first screens, rasterised when the game was built, so a first start (an
    // empty cache) reads them too.
    explicit ArtStore(std::filesystem::path folder, std::filesystem::path seed = {})
        : folder_(std::move(folder)), seed_(std::move(seed)) {}

    // $XDG_CACHE_HOME/puzzlepair/art, else ~/.cache/puzzlepair/art; empty when neither is known.
    static std::filesystem::path defaultFolder();
    // A hash of a file's bytes, or nothing when it cannot be read.
    static std::optional<uint64_t> hashFile(const std::filesystem::path& file);

    std::optional<Raster> load(const RasterKey& key) const;
    // The same, read straight into pixels (key.h rows of pitch bytes, as a locked texture
    // gives); false when absent, and then the pixels are garbage. opaque is set on success.
    bool loadInto(const RasterKey& key, void* pixels, int pitch, bool& opaque) const;
    // Written to a temporary file and renamed over the old one, so a reader never sees half.
    // False when it could not be written (the game goes on without).
    bool store(const RasterKey& key, const Raster& raster) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    static std::filesystem::path fileOf(const std::filesystem::path& folder, uint64_t id);
    static bool readFrom(const std::filesystem::path& folder, const RasterKey& key, void* pixels,
                         int pitch, bool& opaque);
    std::filesystem::path folder_;
    std::filesystem::path seed_;
    mutable unsigned serial_ = 0;  // numbers this store's temporary files
};

}  // namespace eng::sdl
