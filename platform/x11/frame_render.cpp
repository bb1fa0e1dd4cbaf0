#include "platform/x11/frame_render.h"

#include <cairo.h>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/headless_render.h"
#include "platform/x11/frame_output.h"
#include "platform/x11/x11_window.h"

void RenderAndShow(X11Window& x11, AppContext& context) {
    x11.repaintPending = false;
    // A new surface for every frame: it starts fully transparent and nothing of the
    // previous frame survives.
    cairo_surface_t* surface = CreateFrameSurface();
    RenderContextFrame(context, surface);
    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        ShowFrame(x11, reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                  cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
}
