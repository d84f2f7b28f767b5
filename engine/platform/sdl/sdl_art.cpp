// Rasterises SVG art with librsvg and rounded rectangles with cairo into SDL textures.
#include "engine/platform/sdl/sdl_art.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

namespace eng::sdl {

int rasterSize(float pixels, int maxSize) {
    if (!(pixels > 0)) return 1;
    int n = static_cast<int>(std::ceil(std::min(pixels, static_cast<float>(maxSize))));
    if (n > 32) {
        int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(n))) / 16;
        n = (n + step - 1) / step * step;
    }
    return std::clamp(n, 1, maxSize);
}

namespace {

// cairo keeps premultiplied alpha; SDL's blending wants it straight (and colour and alpha
// modulation only work right on straight alpha).
void unpremultiply(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            if (a == 0 || a == 255) continue;
            auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) |
                     un(p & 0xff);
        }
    }
    cairo_surface_mark_dirty(surface);
}

CairoSurfacePtr newSurface(int w, int h) {
    CairoSurfacePtr s{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, Warnings& warnings)
    : renderer_(renderer), artDir_(std::move(artDir)), warnings_(warnings) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxSize_ = std::min({maxSize_, info.max_texture_width, info.max_texture_height});
}

RsvgHandle* ArtCache::svg(const std::string& name) {
    auto it = svgs_.find(name);
    if (it != svgs_.end()) return it->second.get();
    std::filesystem::path file = artDir_ / (name + ".svg");
    GError* error = nullptr;
    SvgPtr handle{rsvg_handle_new_from_file(file.c_str(), &error)};
    if (!handle) {
        warnings_.once("missing art " + file.string() +
                       (error ? ": " + std::string(error->message) : ""));
    }
    if (error) g_error_free(error);
    return svgs_.emplace(name, std::move(handle)).first->second.get();
}

int ArtCache::pixelSize(const std::string& name, float pixels) {
    auto it = recent_.find(name);
    const bool animated =
        it != recent_.end() && it->second.sizes >= 3 && it->second.frame + 30 > frame_;
    if (animated) return rasterSize(pixels, maxSize_);
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, maxSize_);
}

Art ArtCache::image(const std::string& name, float w, float h) {
    Key key{name, pixelSize(name, w), pixelSize(name, h), 0};
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture.get(), it->second.opaque};
    }
    Recent& recent = recent_[name];
    recent.sizes = recent.frame + 30 > frame_ ? recent.sizes + 1 : 1;
    recent.frame = frame_;
    RsvgHandle* handle = svg(name);
    if (!handle) return {};
    CairoSurfacePtr surface = newSurface(key.w, key.h);
    if (!surface) return {};
    CairoPtr cr{cairo_create(surface.get())};
    // Stretch the document's own size to the rectangle, as a textured quad would.
    double iw = 0, ih = 0;
    RsvgRectangle viewport{0, 0, static_cast<double>(key.w), static_cast<double>(key.h)};
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &iw, &ih) && iw > 0 && ih > 0) {
        cairo_scale(cr.get(), key.w / iw, key.h / ih);
        viewport = {0, 0, iw, ih};
    }
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, cr.get(), &viewport, &error)) {
        warnings_.once("cannot draw art " + name +
                       (error ? ": " + std::string(error->message) : ""));
        if (error) g_error_free(error);
        return {};
    }
    cr.reset();
    return remember(std::move(key), std::move(surface));
}

Art ArtCache::plain(float w, float h, float radius) {
    int qw = pixelSize("", w), qh = pixelSize("", h);
    float r = std::clamp(radius, 0.f, std::min(w, h) / 2);
    // Square corners look the same at any size: one small texture stretched serves them all.
    if (r < 0.5f) qw = qh = 4;
    int qr = r < 0.5f ? 0 : static_cast<int>(std::lround(r * qw / std::max(w, 1.f)));
    Key key{"", qw, qh, qr};
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture.get(), it->second.opaque};
    }
    if (qr > 0) {
        Recent& recent = recent_[""];
        recent.sizes = recent.frame + 30 > frame_ ? recent.sizes + 1 : 1;
        recent.frame = frame_;
    }
    CairoSurfacePtr surface = newSurface(qw, qh);
    if (!surface) return {};
    CairoPtr cr{cairo_create(surface.get())};
    cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
    if (qr == 0) {
        cairo_paint(cr.get());
    } else {
        double rr = std::min<double>(qr, std::min(qw, qh) / 2.0);
        constexpr double pi = std::numbers::pi;
        cairo_new_sub_path(cr.get());
        cairo_arc(cr.get(), qw - rr, rr, rr, -pi / 2, 0);
        cairo_arc(cr.get(), qw - rr, qh - rr, rr, 0, pi / 2);
        cairo_arc(cr.get(), rr, qh - rr, rr, pi / 2, pi);
        cairo_arc(cr.get(), rr, rr, rr, pi, 3 * pi / 2);
        cairo_close_path(cr.get());
        cairo_fill(cr.get());
    }
    cr.reset();
    return remember(std::move(key), std::move(surface));
}

Art ArtCache::remember(Key key, CairoSurfacePtr surface) {
    unpremultiply(surface.get());
    int w = cairo_image_surface_get_width(surface.get());
    int h = cairo_image_surface_get_height(surface.get());
    bool opaque = true;
    {
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < h && opaque; ++y) {
            auto* row =
                reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < w && opaque; ++x) opaque = (row[x] >> 24) == 255;
        }
    }
    TexturePtr texture{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h)};
    if (!texture) {
        warnings_.once(std::string("cannot create a texture: ") + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(texture.get(), nullptr, cairo_image_surface_get_data(surface.get()),
                      cairo_image_surface_get_stride(surface.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++rasterised_;
    size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    bytes_ += bytes;
    Entry& e = textures_[std::move(key)];
    e = Entry{std::move(texture), bytes, frame_, opaque};
    return {e.texture.get(), opaque};
}

void ArtCache::endFrame() {
    if (bytes_ > budget_) {
        std::vector<std::map<Key, Entry>::iterator> old;
        for (auto it = textures_.begin(); it != textures_.end(); ++it)
            if (it->second.lastUsed < frame_) old.push_back(it);
        std::sort(old.begin(), old.end(),
                  [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (auto it : old) {
            if (bytes_ <= budget_ * 3 / 4) break;
            bytes_ -= it->second.bytes;
            textures_.erase(it);
        }
    }
    ++frame_;
}

}  // namespace eng::sdl
