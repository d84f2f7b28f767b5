// Fonts opened once per pixel size from memory, word wrapping, and a cache of rendered lines.
#include "engine/platform/sdl/sdl_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace eng::sdl {

namespace {

// Above `over` entries, drops the least recently used ones not used this frame until `target`
// are left.
template <class Cache>
void dropLeastRecent(Cache& cache, size_t over, size_t target, uint64_t frame) {
    // At or below the limit nothing is collected or sorted, so a frame without overflow costs one
    // comparison.
    if (cache.size() <= over) return;
    // Iterators are gathered first and erased later. That relies on std::map, where erasing one
    // element leaves iterators to the others valid.
    std::vector<typename Cache::iterator> old;
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->second.lastUsed < frame) old.push_back(it);
    std::sort(old.begin(), old.end(),
              [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        // The size is read again after each erase. When entries used this frame alone exceed the
        // target, all the older ones go and the cache stays above it.
        if (cache.size() <= target) break;
        cache.erase(it);
    }
}
// A font size in whole pixels, with the factor that brings it to the size wanted.
int pixelSize(float fontSize, float& scale) {
    // A size of 13.4 gives 13 pixels and a scale of about 1.03; 0.3 rounds to 0, is raised to 1
    // and gets scale 0.3; 2000 is held at 1000 with scale 2.
    const int px = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 1000);
    // A zero or negative size keeps scale 1 with the one-pixel font, so callers never multiply by
    // a zero or negative factor.
    scale = fontSize > 0 ? fontSize / static_cast<float>(px) : 1.f;
    return px;
}

// The versions of the libraries that measure and draw the fonts: what they make depends on them.
void addLibraryVersions(XXH3_state_t& state) {
    const SDL_version* ttf = TTF_Linked_Version();
    int v[9] = {ttf->major, ttf->minor, ttf->patch};
    TTF_GetFreeTypeVersion(&v[3], &v[4], &v[5]);
    TTF_GetHarfBuzzVersion(&v[6], &v[7], &v[8]);
    XXH3_64bits_update(&state, v, sizeof v);
}

// What tells the fonts apart cheaply from what a store was made with: the files' sizes, change
// times and inodes (reading them whole would touch every page), and the libraries' versions; 0
// when the regular face is missing.
uint64_t identifyFonts(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    int64_t fields[8];
    const std::filesystem::path* files[] = {&regular, &bold};
    for (size_t i = 0; i < 2; ++i) {
        struct stat st {};
        if (stat(files[i]->c_str(), &st) != 0) {
            if (i == 0) return 0;
            std::fill(fields + 4, fields + 8, -1);
            continue;
        }
        fields[i * 4] = static_cast<int64_t>(st.st_size);
        fields[i * 4 + 1] = static_cast<int64_t>(st.st_mtim.tv_sec);
        fields[i * 4 + 2] = static_cast<int64_t>(st.st_mtim.tv_nsec);
        fields[i * 4 + 3] = static_cast<int64_t>(st.st_ino);
    }
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    XXH3_64bits_update(&state, fields, sizeof fields);
    addLibraryVersions(state);
    return XXH3_64bits_digest(&state);
}

// What the fonts' bytes are, wherever they lie (an install's copy, a shared system font): the
// key of the build's seed. Read in pieces, so no more memory is held than one piece.
uint64_t hashFonts(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    char piece[64 * 1024];
    for (const std::filesystem::path* file : {&regular, &bold}) {
        std::ifstream in(*file, std::ios::binary);
        const char mark = in ? 'f' : '-';  // a missing face differs from an empty one
        XXH3_64bits_update(&state, &mark, 1);
        while (in) {
            in.read(piece, sizeof piece);
            XXH3_64bits_update(&state, piece, static_cast<size_t>(in.gcount()));
        }
    }
    addLibraryVersions(state);
    return XXH3_64bits_digest(&state);
}

// The store kept in the cache, with the build's seed behind it; nothing is kept without a cache
// or a regular face.
TextStore openStore(const std::filesystem::path& fontDir, const std::filesystem::path& cache,
                    const std::filesystem::path& seed) {
    const std::filesystem::path regular = fontDir / "DejaVuSans.ttf";
    const std::filesystem::path bold = fontDir / "DejaVuSans-Bold.ttf";
    const uint64_t fonts = identifyFonts(regular, bold);
    if (cache.empty() || fonts == 0) return TextStore({}, 0);
    return TextStore(
        cache / "text.metrics", fonts, [&] { return hashFonts(regular, bold); },
        seed.empty() ? std::filesystem::path() : seed / "text.metrics");
}

}  // namespace

SdlText::SdlText(const std::filesystem::path& fontDir, Warnings& warnings,
                 const std::filesystem::path& cache, const std::filesystem::path& seed)
    : store_(openStore(fontDir, cache, seed)),
      rasters_(store_.content() == 0 ? std::filesystem::path() : cache, seed) {
    faces_[0].data = MappedFile::open(fontDir / "DejaVuSans.ttf");
    faces_[1].data = MappedFile::open(fontDir / "DejaVuSans-Bold.ttf");
    if (!faces_[0].data) warnings.once("missing font " + (fontDir / "DejaVuSans.ttf").string());
    if (!faces_[1].data) {
        warnings.once("missing font " + (fontDir / "DejaVuSans-Bold.ttf").string());
        faces_[1].data = faces_[0].data;
        faces_[1].synthesiseBold = true;
    }
}

// Covers a run that ends before its first endFrame, and tries again if that save failed; otherwise
// nothing has changed and save returns at once.
SdlText::~SdlText() { store_.save(); }

// The pointer is good until endFrame, the only place where fonts are dropped.
TTF_Font* SdlText::font(bool bold, int px) {
    auto key = std::make_pair(bold, px);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font.get();
    }
    const Face& face = faces_[bold ? 1 : 0];
    FontPtr f;
    if (face.data) {
        // The RWops is closed with the font; the mapping stays ours and outlives every font.
        SDL_RWops* rw = SDL_RWFromConstMem(face.data->data(), static_cast<int>(face.data->size()));
        f.reset(TTF_OpenFontRW(rw, 1, px));
        if (f && face.synthesiseBold) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
        if (f) TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
        if (f) ++opened_;
    }
    // A font that failed to open is cached as null too, so it is not tried again on each call
    // while its entry lasts.
    return fonts_.emplace(key, CachedFont{std::move(f), frame_}).first->second.font.get();
}

std::optional<TextStore::Metrics> SdlText::metrics(bool bold, int px) {
    // The store is asked before font(), because asking for the font would open it.
    if (auto m = store_.metrics(bold, px)) return m;
    TTF_Font* f = font(bold, px);
    if (!f) return std::nullopt;
    const TextStore::Metrics m{TTF_FontHeight(f), TTF_FontLineSkip(f)};
    if (recording()) store_.metrics(bold, px, m);
    return m;
}

// The result is in unscaled pixels of the px font; callers multiply by the scale from pixelSize.
// Without a usable font it is 0.
float SdlText::width(bool bold, int px, const std::string& text) {
    if (text.empty()) return 0;
    if (auto s = store_.size(TextStore::Kind::Measured, bold, px, text))
        return static_cast<float>(s->w);
    TTF_Font* f = font(bold, px);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    if (recording()) store_.size(TextStore::Kind::Measured, bold, px, text, {w, h});
    return static_cast<float>(w);
}

Vec2 SdlText::measure(std::string_view text, float fontSize, bool bold) {
    float scale = 1;
    const int px = pixelSize(fontSize, scale);
    const auto m = metrics(bold, px);
    // With no font at all, a rough guess keeps layout going.
    if (!m) return {0.55f * fontSize * static_cast<float>(text.size()), 1.2f * fontSize};
    // Empty text has width 0 but still the height of a full line.
    return {width(bold, px, std::string(text)) * scale, static_cast<float>(m->height) * scale};
}

std::vector<std::string> SdlText::lines(std::string_view text, float fontSize, bool bold,
                                        float wrapWidth) {
    float scale = 1;
    const int px = pixelSize(fontSize, scale);
    // Without metrics, widths could all come back as 0 and no line would ever break, so wrapping
    // is turned off.
    const bool wrap = wrapWidth > 0 && metrics(bold, px);
    std::vector<std::string> out;
    size_t start = 0;
    // Each pass handles one paragraph and adds at least one line, so even empty text gives one
    // empty line, and a trailing newline gives an empty last one. draw() relies on the result not
    // being empty.
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view para =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!wrap) {
            out.emplace_back(para);
        } else {
            // Greedy word wrap; a word wider than the box keeps a line of its own.
            std::string line;
            size_t i = 0;
            bool any = false;
            // The test includes the end position, so an empty paragraph still gets one pass, and a
            // trailing space yields an empty last word that keeps the space.
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                if (sp == std::string_view::npos) sp = para.size();
                std::string word(para.substr(i, sp - i));
                // any tells the first word from a line that is empty because the text began with a
                // space: " a" gives an empty word first, then " a" with its space kept.
                std::string candidate = line.empty() && !any ? word : line + " " + word;
                // The joined line is measured whole, so the space counts too. If "one two" is 90
                // wide and "one two six" 130, a box of 100 ends the line at "two" and starts the
                // next with "six".
                if (!line.empty() && width(bold, px, candidate) * scale > wrapWidth) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                any = true;
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

const std::vector<std::string>& SdlText::layout(const DrawCommand& cmd) {
    // Unwrapped text uses 0 for any box, so a change of box width does not lay it out again.
    const float wrap = cmd.wrap ? cmd.rect.w : 0;
    LayoutKey key{cmd.text, cmd.fontSize, cmd.bold, wrap};
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_.emplace(std::move(key), Layout{lines(cmd.text, cmd.fontSize, cmd.bold, wrap)})
                 .first;
    // Map nodes do not move, so the returned reference holds while other layouts are added, until
    // endFrame or clear drops the entry.
    it->second.lastUsed = frame_;
    return it->second.lines;
}

const SdlText::Run* SdlText::run(SDL_Renderer* renderer, bool bold, int px, uint32_t color,
                                 const std::string& text) {
    RunKey key{bold, px, color, text};
    if (auto it = runs_.find(key); it != runs_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    std::string name("text", 5);  // with its NUL: no picture's name
    name += bold ? 'b' : 'r';
    name += std::to_string(px);
    name += '\0';
    name += text;
    const uint32_t tint = 0xff000000u | color;
    TexturePtr texture;
    TextStore::Size size;
    if (auto stored = store_.size(TextStore::Kind::Rendered, bold, px, text)) {
        // Read straight into the texture, as art from its store is.
        size = *stored;
        texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, size.w, size.h));
        void* pixels = nullptr;
        int pitch = 0;
        bool opaque = false;
        if (texture && SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) == 0) {
            const bool read = rasters_.loadInto({name, store_.content(), size.w, size.h, 0, tint},
                                                pixels, pitch, opaque);
            SDL_UnlockTexture(texture.get());
            if (!read) texture.reset();
        } else {
            texture.reset();
        }
        if (texture) ++fromStore_;
    }
    if (!texture) {
        TTF_Font* f = font(bold, px);
        if (!f) return nullptr;
        const SDL_Color fg{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                           static_cast<Uint8>(color), 255};
        SurfacePtr surface{TTF_RenderUTF8_Blended(f, text.c_str(), fg)};
        if (!surface) return nullptr;
        texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
        if (!texture) return nullptr;
        size = {surface->w, surface->h};
        ++rendered_;
        if (recording() && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
            // Blended lines are straight-alpha ARGB, as the store keeps them.
            Raster r{size.w, size.h, std::vector<uint32_t>(static_cast<size_t>(size.w) * size.h),
                     false};
            for (int y = 0; y < size.h; ++y)
                std::memcpy(r.pixels.data() + static_cast<size_t>(y) * size.w,
                            static_cast<const char*>(surface->pixels) +
                                static_cast<ptrdiff_t>(y) * surface->pitch,
                            static_cast<size_t>(size.w) * 4);
            if (rasters_.store({name, store_.content(), size.w, size.h, 0, tint}, r))
                store_.size(TextStore::Kind::Rendered, bold, px, text, size);
        }
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Run& r = runs_[std::move(key)];
    r = Run{std::move(texture), size.w, size.h, frame_};
    return &r;
}

void SdlText::draw(SDL_Renderer* renderer, const DrawCommand& cmd) {
    float scale = 1;
    const int px = pixelSize(cmd.fontSize, scale);
    const auto m = cmd.text.empty() ? std::nullopt : metrics(cmd.bold, px);
    if (!m) return;
    const std::vector<std::string>& rows = layout(cmd);
    float lineSkip = static_cast<float>(m->lineSkip) * scale;
    float height = static_cast<float>(m->height) * scale;
    // Rows are spaced by the skip and the last adds its height: three rows with skip 20 and height
    // 18 take 58, so a box 100 high has 21 above and below.
    float total = static_cast<float>(rows.size() - 1) * lineSkip + height;
    float top = cmd.rect.y + (cmd.rect.h - total) / 2;
    Vec2 centre = cmd.rect.center();
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128. Values outside 0 to 1 are
    // clamped first.
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); };
    const uint32_t color = uint32_t{channel(cmd.color.r)} << 16 |
                           uint32_t{channel(cmd.color.g)} << 8 | channel(cmd.color.b);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A blank row draws nothing but keeps its space, as y is worked out from the row's index.
        if (rows[i].empty()) continue;
        const Run* r = run(renderer, cmd.bold, px, color, rows[i]);
        if (!r) continue;
        float w = static_cast<float>(r->w) * scale, h = static_cast<float>(r->h) * scale;
        float x = cmd.rect.x;
        if (cmd.align == DrawCommand::Align::Center) x += (cmd.rect.w - w) / 2;
        if (cmd.align == DrawCommand::Align::Right) x += cmd.rect.w - w;
        float y = top + static_cast<float>(i) * lineSkip;
        // Set on every draw, because commands with different alpha can share the cached texture.
        SDL_SetTextureAlphaMod(r->texture.get(), channel(cmd.color.a));
        if (cmd.rotation == 0 && scale == 1) {
            // Whole pixels keep unrotated, unscaled glyphs crisp, and copy fastest.
            const SDL_Rect dst{static_cast<int>(std::round(x)), static_cast<int>(std::round(y)),
                               r->w, r->h};
            SDL_RenderCopy(renderer, r->texture.get(), nullptr, &dst);
            continue;
        }
        if (cmd.rotation == 0) x = std::round(x), y = std::round(y);
        SDL_FRect dst{x, y, w, h};
        // The pivot is relative to the row's own corner, so all rows turn about the box's centre
        // as one block. SDL turns clockwise for positive angles, hence the negated rotation.
        SDL_FPoint pivot{centre.x - x, centre.y - y};
        SDL_RenderCopyExF(renderer, r->texture.get(), nullptr, &dst, -cmd.rotation, &pivot,
                          SDL_FLIP_NONE);
    }
}

void SdlText::endFrame() {
    // What the first frame needed is kept for the next start.
    if (recording()) store_.save();
    // Unlike the other caches, this one drops every layout not used this frame once it is over the
    // limit.
    if (layouts_.size() > maxRuns_)
        std::erase_if(layouts_, [&](const auto& e) { return e.second.lastUsed < frame_; });
    dropLeastRecent(fonts_, maxFonts_, maxFonts_, frame_);
    // Going down to 450 from above 600 leaves room, so a steady flow of new texts does not cause a
    // sort on every frame.
    dropLeastRecent(runs_, maxRuns_, maxRuns_ * 3 / 4, frame_);
    // Must come last: the sweeps take entries stamped with the current number as in use, and
    // recording() ends once it passes 1.
    ++frame_;
}

}  // namespace eng::sdl
