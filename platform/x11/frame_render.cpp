#include "platform/x11/frame_render.h"

#include <utility>

#include "platform/cairo/kept_frame.h"
#include "platform/x11/frame_output.h"
#include "platform/x11/x11_window.h"
#include "widget/display_scale.h"

void RenderAndShow(X11Window& x11, const AppContext& context) {
    x11.repaintPending = false;
    KeptFrame& frame = *x11.frames;
    if (IsEmpty(frame.Redraw(context, std::exchange(x11.clockOnly, false)))) return;
    const Rect whole{0, 0, x11.width, x11.height};
    for (const Rect& part : frame.parts) {
        // A part put whole (a new desktop, new shapes) puts the others with it.
        if (ShowFrame(x11, reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(frame.surface)),
                      cairo_image_surface_get_stride(frame.surface),
                      Intersection(ToDevice(part, frame.canvas->Scale()), whole)) == whole)
            return;
    }
}

void RepaintWhole(X11Window& x11) {
    x11.frames->LosePicture();
    x11.repaintPending = true;
}
