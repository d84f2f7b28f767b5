// The art cache's files: a fixed header (what the pixels are of, and their checksum), then pixels.
#include "engine/platform/sdl/art_store.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "fileio/replace_file.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace eng::sdl {

namespace {

// Saves rasters to disk and loads them back, one file for each id hashed from a key's name, size,
// radius and tint. loadInto tries folder_ and then seed_, and readFrom accepts a file only when
// its length, header and pixel checksum agree; store writes to folder_ alone. The source hash is
// checked in the header but is not part of the file name, so a changed picture misses and its new
// raster replaces the old file.
constexpr char kMagic[8] = {'P', 'P', 'A', 'R', 'T', '0', '0', '1'};

// Written and read as raw memory, so a change of layout must come with a new kMagic or old files
// could be misread. The unused field fills the gap before checksum, which keeps its 8-byte
// alignment with no hidden padding; the whole is 56 bytes.
struct Header {
    char magic[8];
    uint64_t id;      // hash of the key's fields
    uint64_t source;  // hash of the picture's file
    uint32_t w, h;
    uint32_t opaque;
    uint32_t radius;
    uint32_t tint;
    uint32_t unused;
    uint64_t checksum;  // of the pixels
};

// The order and choice of these fields decide the file names, so changing either leaves the files
// already stored unfound.
uint64_t idOf(const RasterKey& key) {
    std::string text = key.name;
    text += '\0';
    const uint32_t fields[] = {static_cast<uint32_t>(key.w), static_cast<uint32_t>(key.h),
                               static_cast<uint32_t>(key.radius), key.tint};
    text.append(reinterpret_cast<const char*>(fields), sizeof fields);
    return XXH3_64bits(text.data(), text.size());
}

}  // namespace

// Relative values are passed over, and the path is empty when neither variable gives an absolute
// one. A store whose folder is empty skips it when loading and refuses to store.
std::filesystem::path ArtStore::defaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "puzzlepair" / "art";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".cache" / "puzzlepair" / "art";
    return {};
}

std::optional<uint64_t> ArtStore::hashFile(const std::filesystem::path& file) {
    // Opened at its end so that tellg gives the size, hence the seek back before reading.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return XXH3_64bits(bytes.data(), bytes.size());
}

std::filesystem::path ArtStore::fileOf(const std::filesystem::path& folder, uint64_t id) {
    // Sixteen hex digits, the ending and the null take 24 of the 32 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(id));
    return folder / name;
}

std::optional<Raster> ArtStore::load(const RasterKey& key) const {
    if (key.w <= 0 || key.h <= 0) return std::nullopt;
    Raster r{key.w, key.h, std::vector<uint32_t>(static_cast<size_t>(key.w) * key.h), false};
    if (!loadInto(key, r.pixels.data(), key.w * 4, r.opaque)) return std::nullopt;
    return r;
}

// pitch is the bytes from one row to the next and may be more than a row needs. After false the
// pixels may be partly overwritten, since the checksum is known only once they have been read;
// opaque is set only on success.
bool ArtStore::loadInto(const RasterKey& key, void* pixels, int pitch, bool& opaque) const {
    if (key.w <= 0 || key.h <= 0 || pitch < key.w * 4) return false;
    return (!folder_.empty() && readFrom(folder_, key, pixels, pitch, opaque)) ||
           (!seed_.empty() && readFrom(seed_, key, pixels, pitch, opaque));
}

bool ArtStore::readFrom(const std::filesystem::path& folder, const RasterKey& key, void* pixels,
                        int pitch, bool& opaque) {
    const uint64_t id = idOf(key);
    std::ifstream in(fileOf(folder, id), std::ios::binary | std::ios::ate);
    if (!in) return false;
    const size_t row = static_cast<size_t>(key.w) * 4;
    const size_t count = static_cast<size_t>(key.w) * static_cast<size_t>(key.h);
    const std::streamoff size = in.tellg();
    // The length must match exactly before anything is read: a 2 by 3 raster takes 56 + 24 = 80
    // bytes.
    if (size != static_cast<std::streamoff>(sizeof(Header) + count * 4)) return false;
    in.seekg(0);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // The name is not stored in the file, so only the id vouches for it; the other fields are
    // compared one by one.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.id != id || h.source != key.source ||
        h.w != static_cast<uint32_t>(key.w) || h.h != static_cast<uint32_t>(key.h) ||
        h.radius != static_cast<uint32_t>(key.radius) || h.tint != key.tint)
        return false;
    auto* out = static_cast<char*>(pixels);
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    if (static_cast<size_t>(pitch) == row) {
        if (!in.read(out, static_cast<std::streamsize>(count * 4))) return false;
        XXH3_64bits_update(&state, out, count * 4);
    } else {
        // Reads row by row to leave the bytes between rows untouched. Hashing in pieces gives the
        // same result as the single hash over packed pixels in store.
        for (int y = 0; y < key.h; ++y) {
            char* line = out + static_cast<ptrdiff_t>(y) * pitch;
            if (!in.read(line, static_cast<std::streamsize>(row))) return false;
            XXH3_64bits_update(&state, line, row);
        }
    }
    if (XXH3_64bits_digest(&state) != h.checksum) return false;
    opaque = h.opaque == 1;
    return true;
}

// Refuses a raster whose size differs from the key's or whose pixel count does not fit its size,
// since the header takes w and h from the key.
bool ArtStore::store(const RasterKey& key, const Raster& raster) const {
    const size_t count = static_cast<size_t>(raster.w) * static_cast<size_t>(raster.h);
    if (folder_.empty() || raster.w != key.w || raster.h != key.h || raster.pixels.size() != count)
        return false;
    const uint64_t id = idOf(key);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.id = id;
    h.source = key.source;
    h.w = static_cast<uint32_t>(key.w);
    h.h = static_cast<uint32_t>(key.h);
    h.opaque = raster.opaque ? 1 : 0;
    h.radius = static_cast<uint32_t>(key.radius);
    h.tint = key.tint;
    h.checksum = XXH3_64bits(raster.pixels.data(), count * 4);
    // A cache checks what it reads, so it needs no sync to disk.
    return fileio::ReplaceFile(
               fileOf(folder_, id),
               {std::string_view(reinterpret_cast<const char*>(&h), sizeof h),
                std::string_view(reinterpret_cast<const char*>(raster.pixels.data()), count * 4)},
               {fileio::ProcessTempSuffix(serial_++), false})
        .ok;
}

}  // namespace eng::sdl
