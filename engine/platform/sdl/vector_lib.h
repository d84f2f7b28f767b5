// librsvg and cairo, loaded when a picture must first be rasterised: a start that finds all its
// art in the cache never maps them, nor the forty-odd libraries they bring (ICU data among them).
#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <string>

namespace eng::sdl {

// Holds the addresses of library functions and wraps the objects they create in owning pointers.
// load fills the table, callers use the members like ordinary functions, and surface, context and
// svg take over raw results so that they are released through the same table. Each owning pointer
// keeps a plain pointer back to the table, so the table must outlive them all.
class VectorLib {
public:
    // Loads the libraries; null, with the reason in error, when they cannot be loaded.
    static std::unique_ptr<VectorLib> load(std::string& error);

    // decltype takes the exact signature from the header without using the function, so these
    // members create no link dependency. They are null until load fills them.
    decltype(&cairo_image_surface_create) image_surface_create = nullptr;
    decltype(&cairo_image_surface_create_for_data) image_surface_create_for_data = nullptr;
    decltype(&cairo_image_surface_get_data) image_surface_get_data = nullptr;
    decltype(&cairo_image_surface_get_width) image_surface_get_width = nullptr;
    decltype(&cairo_image_surface_get_height) image_surface_get_height = nullptr;
    decltype(&cairo_image_surface_get_stride) image_surface_get_stride = nullptr;
    decltype(&cairo_format_stride_for_width) format_stride_for_width = nullptr;
    decltype(&cairo_surface_status) surface_status = nullptr;
    decltype(&cairo_surface_flush) surface_flush = nullptr;
    decltype(&cairo_surface_mark_dirty) surface_mark_dirty = nullptr;
    decltype(&cairo_surface_destroy) surface_destroy = nullptr;
    decltype(&cairo_surface_write_to_png) surface_write_to_png = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_scale) scale = nullptr;
    decltype(&cairo_set_source_rgba) set_source_rgba = nullptr;
    decltype(&cairo_paint) paint = nullptr;
    decltype(&cairo_new_sub_path) new_sub_path = nullptr;
    decltype(&cairo_arc) arc = nullptr;
    decltype(&cairo_close_path) close_path = nullptr;
    decltype(&cairo_fill) fill = nullptr;
    decltype(&rsvg_handle_new_from_file) svg_new_from_file = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) svg_intrinsic_size = nullptr;
    decltype(&rsvg_handle_render_document) svg_render_document = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    // No owning type here covers a GError, so code that receives one frees it through this.
    decltype(&g_error_free) error_free = nullptr;

    struct SurfaceDeleter {
        const VectorLib* lib;
        void operator()(cairo_surface_t* s) const { lib->surface_destroy(s); }
    };
    struct ContextDeleter {
        const VectorLib* lib;
        void operator()(cairo_t* c) const { lib->destroy(c); }
    };
    // An RsvgHandle is a GObject: this gives up one reference, and the object goes with its last.
    struct SvgDeleter {
        const VectorLib* lib;
        void operator()(RsvgHandle* h) const { lib->object_unref(h); }
    };
    using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
    using Context = std::unique_ptr<cairo_t, ContextDeleter>;
    using Svg = std::unique_ptr<RsvgHandle, SvgDeleter>;

    // Takes ownership, so the caller must not destroy s as well. Cairo reports a failed creation
    // through the surface's status, not a null pointer, so a non-empty result still needs
    // surface_status.
    Surface surface(cairo_surface_t* s) const { return Surface(s, SurfaceDeleter{this}); }
    Context context(cairo_t* c) const { return Context(c, ContextDeleter{this}); }
    // A null handle, as librsvg returns when loading fails, becomes an empty pointer and the
    // deleter is not called.
    Svg svg(RsvgHandle* h) const { return Svg(h, SvgDeleter{this}); }
};

}  // namespace eng::sdl
