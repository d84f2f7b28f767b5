// PNG writing through cairo, which librsvg brings along anyway.
#include "engine/platform/sdl/png_writer.h"

namespace eng::sdl {

bool writePng(const VectorLib& lib, const std::filesystem::path& file, std::vector<uint32_t> pixels,
              int width, int height) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return false;
    // Opaque pixels are the same premultiplied or not, so cairo's format takes them as they are.
    for (uint32_t& p : pixels) p |= 0xff000000u;
    int stride = width * 4;
    if (lib.format_stride_for_width(CAIRO_FORMAT_RGB24, width) != stride) return false;
    auto surface = lib.surface(
        lib.image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                          CAIRO_FORMAT_RGB24, width, height, stride));
    if (lib.surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    return lib.surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace eng::sdl
