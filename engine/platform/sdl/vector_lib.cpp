// Finds librsvg by its soname and its functions and cairo's by name, once.
#include "engine/platform/sdl/vector_lib.h"

#include "engine/platform/sdl/shared_lib.h"

namespace eng::sdl {

// Opens the library and fills a table of function pointers, handing it out only when every lookup
// has succeeded. Callers can therefore use the members of a loaded table without testing them for
// null. On failure the result is null and error holds either the loader's reason or the first
// missing function; on success error is left as it was.
std::unique_ptr<VectorLib> VectorLib::load(std::string& error) {
    void* handle = openLibrary("librsvg-2.so.2", "librsvg", error);
    if (!handle) return nullptr;
    auto lib = std::make_unique<VectorLib>();
    // The library and what it depends on (cairo, GLib) are searched.
    SymbolFinder find(handle, "librsvg");
    // Each address is cast to its member's type without a check, so member and name must be paired
    // with care: a wrong pair still compiles.
    find(lib->image_surface_create, "cairo_image_surface_create");
    find(lib->image_surface_create_for_data, "cairo_image_surface_create_for_data");
    find(lib->image_surface_get_data, "cairo_image_surface_get_data");
    find(lib->image_surface_get_width, "cairo_image_surface_get_width");
    find(lib->image_surface_get_height, "cairo_image_surface_get_height");
    find(lib->image_surface_get_stride, "cairo_image_surface_get_stride");
    find(lib->format_stride_for_width, "cairo_format_stride_for_width");
    find(lib->surface_status, "cairo_surface_status");
    find(lib->surface_flush, "cairo_surface_flush");
    find(lib->surface_mark_dirty, "cairo_surface_mark_dirty");
    find(lib->surface_destroy, "cairo_surface_destroy");
    find(lib->surface_write_to_png, "cairo_surface_write_to_png");
    find(lib->create, "cairo_create");
    find(lib->destroy, "cairo_destroy");
    find(lib->scale, "cairo_scale");
    find(lib->set_source_rgba, "cairo_set_source_rgba");
    find(lib->paint, "cairo_paint");
    find(lib->new_sub_path, "cairo_new_sub_path");
    find(lib->arc, "cairo_arc");
    find(lib->close_path, "cairo_close_path");
    find(lib->fill, "cairo_fill");
    find(lib->svg_new_from_file, "rsvg_handle_new_from_file");
    find(lib->svg_intrinsic_size, "rsvg_handle_get_intrinsic_size_in_pixels");
    find(lib->svg_render_document, "rsvg_handle_render_document");
    find(lib->object_unref, "g_object_unref");
    find(lib->error_free, "g_error_free");
    // Tested once after all the lookups, since the finder remembers a failure.
    if (!find.complete()) {
        error = find.error();
        return nullptr;
    }
    return lib;
}

}  // namespace eng::sdl
