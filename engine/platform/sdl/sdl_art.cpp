// Rasterises SVG art with librsvg and rounded rectangles with cairo into SDL textures, or reads
// the rasters a previous run kept.
#include "engine/platform/sdl/sdl_art.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace eng::sdl {

// Caps the size before the cast, so a huge float cannot overflow the int; zero, negative and NaN
// sizes give 1. Up to 32 the result is just the size rounded up.
int rasterSize(float pixels, int maxSize) {
    if (!(pixels > 0)) return 1;
    int n = static_cast<int>(std::ceil(std::min(pixels, static_cast<float>(maxSize))));
    if (n > 32) {
        // The step is a sixteenth of the power of two at or below n, so the excess stays under
        // 1/16. For 101 that power is 64 and the step 4, giving 104; for 129 the step is 8, giving
        // 136.
        int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(n))) / 16;
        n = (n + step - 1) / step * step;
    }
    // Rounding up to a step can pass maxSize when that is no multiple of it, so the limit is
    // applied again.
    return std::clamp(n, 1, maxSize);
}

namespace {

// Bumped when plain rectangles are drawn differently, so kept ones are drawn again.
constexpr uint64_t kPlainVersion = 1;

// cairo keeps premultiplied alpha; SDL's blending wants it straight (and colour and alpha
// modulation only work right on straight alpha). Then every channel is multiplied by tint's, as
// SDL's modulation would at draw time.
Raster finish(const VectorLib& lib, cairo_surface_t* surface, uint32_t tint) {
    // cairo must finish any pending drawing before its pixel memory is read directly.
    lib.surface_flush(surface);
    const unsigned char* data = lib.image_surface_get_data(surface);
    Raster r;
    r.w = lib.image_surface_get_width(surface);
    r.h = lib.image_surface_get_height(surface);
    // Rows are found by cairo's stride on the way in and by the width alone on the way out, since
    // a Raster has no padding.
    const int stride = lib.image_surface_get_stride(surface);
    r.pixels.resize(static_cast<size_t>(r.w) * static_cast<size_t>(r.h));
    const uint32_t ta = tint >> 24, tr = tint >> 16 & 0xff, tg = tint >> 8 & 0xff, tb = tint & 0xff;
    r.opaque = true;
    for (int y = 0; y < r.h; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        uint32_t* out = r.pixels.data() + static_cast<ptrdiff_t>(y) * r.w;
        for (int x = 0; x < r.w; ++x) {
            uint32_t p;
            std::memcpy(&p, row + 4 * x, 4);
            const uint32_t a = p >> 24;
            // Alpha 0 would divide by zero, and at 255 the straight and premultiplied values are
            // equal.
            if (a != 0 && a != 255) {
                auto un = [a](uint32_t c) {
                    // Rounds to nearest: alpha 128 with a premultiplied 64 gives (16320 + 64) /
                    // 128 = 128. The cap keeps a channel larger than its alpha from spilling into
                    // the next one.
                    return std::min<uint32_t>(255, (c * 255 + a / 2) / a);
                };
                p = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) |
                    un(p & 0xff);
            }
            if (tint != ArtCache::kWhite)
                p = ((p >> 24) * ta / 255) << 24 | ((p >> 16 & 0xff) * tr / 255) << 16 |
                    ((p >> 8 & 0xff) * tg / 255) << 8 | (p & 0xff) * tb / 255;
            // Tested after the tint, so a translucent tint makes even solid art count as not
            // opaque.
            r.opaque = r.opaque && (p >> 24) == 255;
            out[x] = p;
        }
    }
    return r;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, Warnings& warnings,
                   ArtStore store)
    : renderer_(renderer),
      artDir_(std::move(artDir)),
      warnings_(warnings),
      store_(std::move(store)) {
    // Sizes are later clamped to maxSize_, so no larger texture is asked of the renderer than it
    // reports it can make. If the query fails, the default limit stays.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxSize_ = std::min({maxSize_, info.max_texture_width, info.max_texture_height});
}

ArtCache::~ArtCache() {
    // The handles go back to the library before it is let go.
    svgs_.clear();
}

const VectorLib* ArtCache::vectorLib() {
    if (!libTried_) {
        // Set before loading, so a failed load is remembered and not tried again on every draw.
        libTried_ = true;
        std::string why;
        lib_ = VectorLib::load(why);
        if (!lib_) warnings_.once("no art can be drawn: " + why);
    }
    return lib_.get();
}

std::optional<uint64_t> ArtCache::source(const std::string& name) {
    auto it = sources_.find(name);
    if (it != sources_.end()) return it->second;
    const std::filesystem::path file = artDir_ / (name + ".svg");
    const auto hash = ArtStore::hashFile(file);
    if (!hash) warnings_.once("missing art " + file.string());
    // A failed hash is kept as well, so a missing file is looked for once. A file changed while
    // the game runs keeps its first hash until the next run.
    return sources_.emplace(name, hash).first->second;
}

int ArtCache::pixelSize(const std::string& name, float pixels) {
    auto it = recent_.find(name);
    // Three frames in a row of new sizes, each under 30 frames after the last, count as an
    // animation. If the third came at frame 12, sizes go in steps through frame 41 and are exact
    // again from 42, unless another new size is noted meanwhile.
    const bool animated =
        it != recent_.end() && it->second.sizes >= 3 && it->second.frame + 30 > frame_;
    if (animated) return rasterSize(pixels, maxSize_);
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, maxSize_);
}

uint32_t ArtCache::bakedTint(const std::string& name, int w, int h, uint32_t tint) {
    if (tint == kWhite) return tint;
    // Tint and radius are zeroed in this key, so all tints of one picture at one size share a
    // count. noteTint must build its key the same way.
    Recent& recent = recentTints_[Key{name, w, h, 0, 0}];
    if (recent.sizes >= 3 && recent.frame + 30 > frame_) return kWhite;
    return tint;
}

void ArtCache::noteNewSize(const std::string& name) {
    // Art that keeps changing size gets a new size frame after frame; the same art at several
    // sizes in one frame (a screen's cards and panels, say) is still, and stays exact.
    Recent& recent = recent_[name];
    if (recent.sizes > 0 && recent.frame == frame_) return;
    // A gap of 30 frames or more starts the count again at 1.
    recent.sizes = recent.frame + 30 > frame_ ? recent.sizes + 1 : 1;
    recent.frame = frame_;
}

// Called only after a lookup missed, so a tint already in memory does not add to the count. Unlike
// sizes, several new tints within one frame each count. White is skipped, so the count is not
// refreshed while bakedTint answers white, and baking is tried again 30 frames after the last
// counted tint.
void ArtCache::noteTint(const Key& key) {
    if (key.tint == kWhite) return;
    Recent& recent = recentTints_[Key{key.name, key.w, key.h, 0, 0}];
    recent.sizes = recent.frame + 30 > frame_ ? recent.sizes + 1 : 1;
    recent.frame = frame_;
}

Art ArtCache::found(const Key& key, uint32_t tint) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return {};
    // Marks the texture as used in this frame, which keeps endFrame from dropping it.
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.opaque, key.tint == tint};
}

std::optional<Raster> ArtCache::drawSvg(const Key& key) {
    const VectorLib* lib = vectorLib();
    if (!lib) return std::nullopt;
    auto it = svgs_.find(key.name);
    if (it == svgs_.end()) {
        const std::filesystem::path file = artDir_ / (key.name + ".svg");
        GError* error = nullptr;
        auto handle = lib->svg(lib->svg_new_from_file(file.c_str(), &error));
        if (!handle)
            warnings_.once("cannot read art " + file.string() +
                           (error ? ": " + std::string(error->message) : ""));
        if (error) lib->error_free(error);
        // A null handle is stored too, so a broken file is parsed and warned about only once.
        it = svgs_.emplace(key.name, std::move(handle)).first;
    }
    RsvgHandle* handle = it->second.get();
    if (!handle) return std::nullopt;
    auto surface = lib->surface(lib->image_surface_create(CAIRO_FORMAT_ARGB32, key.w, key.h));
    if (lib->surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    auto cr = lib->context(lib->create(surface.get()));
    // Stretch the document's own size to the rectangle, as a textured quad would.
    double iw = 0, ih = 0;
    RsvgRectangle viewport{0, 0, static_cast<double>(key.w), static_cast<double>(key.h)};
    if (lib->svg_intrinsic_size(handle, &iw, &ih) && iw > 0 && ih > 0) {
        // The viewport is given in the document's units because the scale applies to it as well. A
        // 24 x 24 document drawn at 48 x 96 is scaled by 2 and 4, and its 24 x 24 viewport then
        // fills the surface. Without an intrinsic size the viewport is the pixel rectangle itself.
        lib->scale(cr.get(), key.w / iw, key.h / ih);
        viewport = {0, 0, iw, ih};
    }
    GError* error = nullptr;
    if (!lib->svg_render_document(handle, cr.get(), &viewport, &error)) {
        warnings_.once("cannot draw art " + key.name +
                       (error ? ": " + std::string(error->message) : ""));
        if (error) lib->error_free(error);
        return std::nullopt;
    }
    cr.reset();
    return finish(*lib, surface.get(), key.tint);
}

std::optional<Raster> ArtCache::drawPlain(const Key& key) {
    const VectorLib* lib = vectorLib();
    if (!lib) return std::nullopt;
    const int qw = key.w, qh = key.h, qr = key.radius;
    auto surface = lib->surface(lib->image_surface_create(CAIRO_FORMAT_ARGB32, qw, qh));
    if (lib->surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    auto cr = lib->context(lib->create(surface.get()));
    // Drawn white, because finish multiplies the tint in afterwards.
    lib->set_source_rgba(cr.get(), 1, 1, 1, 1);
    if (qr == 0) {
        lib->paint(cr.get());
    } else {
        // A radius over half the shorter side would make the arcs overlap; at 100 x 40 it is held
        // to 20.
        double rr = std::min<double>(qr, std::min(qw, qh) / 2.0);
        constexpr double pi = std::numbers::pi;
        lib->new_sub_path(cr.get());
        // With y pointing down, the angles run clockwise: top right, bottom right, bottom left,
        // top left. cairo joins each arc to the one before with a straight edge.
        lib->arc(cr.get(), qw - rr, rr, rr, -pi / 2, 0);
        lib->arc(cr.get(), qw - rr, qh - rr, rr, 0, pi / 2);
        lib->arc(cr.get(), rr, qh - rr, rr, pi / 2, pi);
        lib->arc(cr.get(), rr, rr, rr, pi, 3 * pi / 2);
        lib->close_path(cr.get());
        lib->fill(cr.get());
    }
    cr.reset();
    return finish(*lib, surface.get(), key.tint);
}

// Tries the cheapest source first: a texture in memory, then the store, then drawing the SVG. The
// SVG is parsed, and librsvg loaded, only when both others miss.
Art ArtCache::image(const std::string& name, float w, float h, uint32_t tint) {
    const int pw = pixelSize(name, w), ph = pixelSize(name, h);
    Key key{name, pw, ph, 0, tint};
    // The exact tint is looked up before bakedTint may turn it white, so a tint already baked is
    // used even during an animation.
    if (Art art = found(key, tint)) return art;
    key.tint = bakedTint(name, pw, ph, tint);
    if (key.tint != tint)
        if (Art art = found(key, tint)) return art;
    const auto hash = source(name);
    if (!hash) return {};
    // Noted only once the file is known to be readable, and with the tint that will be baked.
    noteTint(key);
    noteNewSize(name);
    const RasterKey stored{name, *hash, key.w, key.h, 0, key.tint};
    if (Art art = fromStore(key, stored, tint)) return art;
    const auto raster = drawSvg(key);
    if (!raster) return {};
    store_.store(stored, *raster);
    return remember(std::move(key), *raster, tint);
}

Art ArtCache::plain(float w, float h, float radius, uint32_t tint) {
    int qw = pixelSize("", w), qh = pixelSize("", h);
    float r = std::clamp(radius, 0.f, std::min(w, h) / 2);
    // Square corners look the same at any size: one small texture stretched serves them all.
    if (r < 0.5f) qw = qh = 4;
    // The radius follows the change from w to qw, so corners keep their shape when the texture is
    // stretched: a width of 129 stepped to 136 turns a radius of 40 into 42.
    int qr = r < 0.5f ? 0 : static_cast<int>(std::lround(r * qw / std::max(w, 1.f)));
    Key key{"", qw, qh, qr, tint};
    if (Art art = found(key, tint)) return art;
    key.tint = bakedTint("", qw, qh, tint);
    if (key.tint != tint)
        if (Art art = found(key, tint)) return art;
    noteTint(key);
    // Square corners always use the 4 x 4 texture, so they say nothing about changing sizes. All
    // plain rectangles share one size history, under the empty name.
    if (qr > 0) noteNewSize("");
    return plainOf(std::move(key), tint);
}

// Neither reads nor adds to the size history, but shares the tint history with plain().
Art ArtCache::plainExact(int w, int h, int r, uint32_t tint) {
    w = std::clamp(w, 1, maxSize_);
    h = std::clamp(h, 1, maxSize_);
    Key key{"", w, h, std::clamp(r, 0, std::min(w, h) / 2), tint};
    if (Art art = found(key, tint)) return art;
    key.tint = bakedTint("", w, h, tint);
    if (key.tint != tint)
        if (Art art = found(key, tint)) return art;
    noteTint(key);
    return plainOf(std::move(key), tint);
}

Art ArtCache::plainOf(Key key, uint32_t tint) {
    // A plain rectangle has no file to hash, so the drawing version takes the place of the source
    // hash.
    const RasterKey stored{"", kPlainVersion, key.w, key.h, key.radius, key.tint};
    if (Art art = fromStore(key, stored, tint)) return art;
    const auto raster = drawPlain(key);
    if (!raster) return {};
    store_.store(stored, *raster);
    return remember(std::move(key), *raster, tint);
}

Art ArtCache::fromStore(const Key& key, const RasterKey& stored, uint32_t tint) {
    // Read straight into the texture: no buffer to fill and copy.
    TexturePtr texture{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, key.w, key.h)};
    void* pixels = nullptr;
    int pitch = 0;
    // No warning here: an empty result makes the caller draw the raster instead.
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return {};
    bool opaque = false;
    const bool read = store_.loadInto(stored, pixels, pitch, opaque);
    // Unlocked whether or not the read worked; after a failed read the texture holds garbage and
    // is not kept.
    SDL_UnlockTexture(texture.get());
    if (!read) return {};
    ++fromStore_;
    return keep(key, std::move(texture), opaque, tint);
}

Art ArtCache::keep(const Key& key, TexturePtr texture, bool opaque, uint32_t tint) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // Counts textures from the store as well as drawn ones; fromStore_ counts the former alone.
    ++rasterised_;
    const size_t bytes = static_cast<size_t>(key.w) * static_cast<size_t>(key.h) * 4;
    // Adds without taking off an older entry's bytes, so the key must not be in the map yet.
    // Callers get here only after found() missed it.
    bytes_ += bytes;
    Entry& e = textures_[key];
    e = Entry{std::move(texture), bytes, frame_, opaque};
    return {e.texture.get(), opaque, key.tint == tint};
}

Art ArtCache::remember(Key key, const Raster& raster, uint32_t tint) {
    TexturePtr texture{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, raster.w, raster.h)};
    if (!texture) {
        warnings_.once(std::string("cannot create a texture: ") + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(texture.get(), nullptr, raster.pixels.data(), raster.w * 4);
    return keep(key, std::move(texture), raster.opaque, tint);
}

void ArtCache::endFrame() {
    if (bytes_ > budget_) {
        std::vector<std::map<Key, Entry>::iterator> old;
        for (auto it = textures_.begin(); it != textures_.end(); ++it)
            if (it->second.lastUsed < frame_) old.push_back(it);
        std::sort(old.begin(), old.end(),
                  [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (auto it : old) {
            // Goes down to three quarters, 24 MB of the 32, so that the next few new textures do
            // not set off another sweep at once.
            if (bytes_ <= budget_ * 3 / 4) break;
            bytes_ -= it->second.bytes;
            // Erasing from a map leaves the other collected iterators valid.
            textures_.erase(it);
        }
    }
    ++frame_;
}

}  // namespace eng::sdl
