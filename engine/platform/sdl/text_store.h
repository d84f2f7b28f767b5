// What the first frame of a run measured of its texts, kept across runs beside the art (whose
// store keeps the lines' rasters): a start that shows only texts seen before opens no font.
#pragma once

#include <cstdint>
#include <filesystem>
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

    // Reads file when it was written for the same fonts (fonts: what identifies them); an empty
    // path keeps nothing. A damaged, stale or missing file reads as empty.
    TextStore(std::filesystem::path file, uint64_t fonts);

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
    std::optional<Entry> find(Key key);
    void put(Key key, int a, int b);

    std::filesystem::path file_;
    uint64_t fonts_;
    std::map<Key, Entry, std::less<>> entries_;
    bool changed_ = false;
};

}  // namespace eng::sdl
