// A file mapped read-only into memory: its pages are read when first touched, so a font of which
// a screen uses a few dozen glyphs costs what those glyphs need, not the whole file (FreeType
// maps the fonts it opens by name the same way).
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace eng::sdl {

class MappedFile {
public:
    // Null when the file cannot be opened or is empty.
    static std::unique_ptr<const MappedFile> open(const std::filesystem::path& file);

    MappedFile(void* data, size_t size) : data_(data), size_(size) {}
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void* data_;
    size_t size_;
};

}  // namespace eng::sdl
