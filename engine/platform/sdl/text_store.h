// What the first frame of a run measured of its texts, kept across runs beside the art (whose
// store keeps the lines' rasters): a start that shows only texts seen before opens no font. A
// seed made by the build answers a first start the same way, when made for the same font bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace eng::sdl {

class TextStore {
public:
    // A font's line height and line skip at a pixel size.
    struct Metrics {
        int height = 0, lineSkip = 0;
    };
    // A line's size: as measured, or as rendered.
    struct Size {
        int w = 0, h = 0;
    };
    enum class Kind : uint8_t { Measured = 1, Rendered = 2 };

    // Reads file when it was written for the same fonts (fonts: what identifies them cheaply,
    // such as their files' sizes and change times); an empty path keeps nothing. A damaged,
    // stale or missing file reads as empty. Then, when content is given, it is asked what
    // identifies the fonts' bytes (costlier: it reads them), and the seed is read when it was
    // made for those bytes; what is used of it is written to file on save.
    TextStore(std::filesystem::path file, uint64_t fonts,
              const std::function<uint64_t()>& content = {},
              const std::filesystem::path& seed = {});

    // What identifies the fonts' bytes (from the kept file, or as content said); fonts when no
    // content was given. Rasters of lines are keyed by it, so the seed's serve too.
    uint64_t content() const { return content_; }

    std::optional<Metrics> metrics(bool bold, int px);
    void metrics(bool bold, int px, Metrics m);
    std::optional<Size> size(Kind kind, bool bold, int px, std::string_view text);
    void size(Kind kind, bool bold, int px, std::string_view text, Size s);

    // Writes the entries when some were added (to a temporary file, then renamed); the ones of
    // this run first, older ones after them up to a cap. False when it could not be written.
    bool save();

private:
    // Kind 0 is a font's metrics (no text).
    using Key = std::tuple<uint8_t, bool, int, std::string>;
    struct Entry {
        int a = 0, b = 0;
        bool used = false;
    };
    using Entries = std::map<Key, Entry, std::less<>>;
    struct Header {
        uint64_t fonts = 0, content = 0;
    };
    // A whole, undamaged file's header and entries.
    static std::optional<std::pair<Header, Entries>> read(const std::filesystem::path& file);
    std::optional<Entry> find(Key key);
    void put(Key key, int a, int b);

    std::filesystem::path file_;
    uint64_t fonts_;
    uint64_t content_;
    Entries entries_;
    bool changed_ = false;
    bool fromSeed_ = false;  // the entries are not in file_ yet
};

}  // namespace eng::sdl
