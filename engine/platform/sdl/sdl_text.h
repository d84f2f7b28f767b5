// Text through SDL2_ttf: measuring for the engine's layout, and drawing cached runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/sdl/art_store.h"
#include "engine/platform/sdl/mapped_file.h"
#include "engine/platform/sdl/sdl_handles.h"
#include "engine/platform/sdl/text_store.h"
#include "engine/platform/sdl/warnings.h"

namespace eng::sdl {

class SdlText final : public TextMetrics {
public:
    // Maps the regular and bold font files; a missing bold face falls back to the regular one.
    // cache: the art store's folder, where what the first frame measured and drew is kept for
    // the next start (empty: nothing is kept); seed: the art seed's folder, whose texts (of the
    // first screens, made by the build) serve when the cache has none for these fonts.
    SdlText(const std::filesystem::path& fontDir, Warnings& warnings,
            const std::filesystem::path& cache = {}, const std::filesystem::path& seed = {});
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    Vec2 measure(std::string_view text, float fontSize, bool bold) override;
    // Lays out cmd.text in cmd.rect (alignment, wrapping, vertical centring) and draws it.
    void draw(SDL_Renderer* renderer, const DrawCommand& cmd);
    // Splits text into the lines drawn for a box width (explicit newlines, then word wrap).
    std::vector<std::string> lines(std::string_view text, float fontSize, bool bold,
                                   float wrapWidth);

    void endFrame();
    void clear() {
        runs_.clear();
        layouts_.clear();
    }

    int rendered() const { return rendered_; }
    int fromStore() const { return fromStore_; }
    int fontsOpened() const { return opened_; }
    size_t cached() const { return runs_.size(); }

private:
    struct Face {
        std::shared_ptr<const MappedFile> data;
        bool synthesiseBold = false;
    };
    struct Run {
        TexturePtr texture;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    // Bold, pixel size, colour (0xRRGGBB, rendered in, so drawing needs no modulation), text.
    using RunKey = std::tuple<bool, int, uint32_t, std::string>;
    // Text, size, bold and wrap width: the lines they break into, kept while they are drawn.
    using LayoutKey = std::tuple<std::string, float, bool, float>;
    struct Layout {
        std::vector<std::string> lines;
        uint64_t lastUsed = 0;
    };
    const std::vector<std::string>& layout(const DrawCommand& cmd);

    // The font at a whole pixel size, opened when first needed.
    TTF_Font* font(bool bold, int px);
    // From the store when it has them, else from the font; nothing when there is no font.
    std::optional<TextStore::Metrics> metrics(bool bold, int px);
    float width(bool bold, int px, const std::string& text);
    const Run* run(SDL_Renderer* renderer, bool bold, int px, uint32_t color,
                   const std::string& text);
    // Only the first frame's texts are written to the store: what a start needs.
    bool recording() const { return frame_ == 1; }

    TextStore store_;
    ArtStore rasters_;
    Face faces_[2];  // regular, bold
    struct CachedFont {
        FontPtr font;
        uint64_t lastUsed = 0;
    };
    // Each pixel size is a font of its own with its own glyph cache (megabytes at large sizes),
    // and zooming text passes through many sizes: the fonts are capped like the runs.
    std::map<std::pair<bool, int>, CachedFont> fonts_;
    size_t maxFonts_ = 16;
    std::map<RunKey, Run> runs_;
    std::map<LayoutKey, Layout> layouts_;
    size_t maxRuns_ = 600;
    uint64_t frame_ = 1;
    int rendered_ = 0;
    int fromStore_ = 0;
    int opened_ = 0;
};

}  // namespace eng::sdl
