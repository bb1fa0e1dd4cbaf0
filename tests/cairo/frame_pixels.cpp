#include "tests/cairo/frame_pixels.h"

#include <cstring>

#include "platform/cairo/cairo_canvas.h"
#include "widget/frame.h"

FramePixels ReadPixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    FramePixels pixels;
    pixels.width = cairo_image_surface_get_width(surface);
    pixels.height = cairo_image_surface_get_height(surface);
    pixels.argb.resize(static_cast<size_t>(pixels.width) * pixels.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixels.height; ++y) {
        std::memcpy(&pixels.argb[static_cast<size_t>(y) * pixels.width], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(pixels.width) * 4);
    }
    return pixels;
}

FramePixels RenderWidget(const std::function<void(AppContext&)>& adjust,
                         const std::function<void(DrawList&)>& edit) {
    static CairoCanvas canvas;
    AppContext context;
    ConstructAppContext(context, LocalTime{2026, 12, 18, 12, 34, 56}, 1920);
    if (adjust) adjust(context);
    DrawList list = BuildFrame(context, canvas);
    if (edit) edit(list);
    cairo_surface_t* frame = CreateFrameSurface();
    PaintFrame(canvas, list, frame);
    FramePixels pixels = ReadPixels(frame);
    cairo_surface_destroy(frame);
    return pixels;
}
