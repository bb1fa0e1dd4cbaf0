#include "platform/cairo/headless_render.h"

#include <cstdlib>

#include "app/app_context.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/skin_image.h"
#include "ui/frame.h"
#include "ui/skin.h"

void HeadlessHost::ExitNow(int code) { std::_Exit(code); }

SkinImage* HeadlessHost::LoadPngResource(int id) { return LoadSkinPng(id); }

void ConstructHeadlessContext(AppContext& context, HeadlessHost& host) {
    ConstructAppContext(context, host);
    LoadSkinElements(context);
}

void RenderContextFrame(AppContext& context, cairo_surface_t* target) {
    CairoCanvas canvas(target);
    RenderFrame(context, canvas);
}

// Cairo's PNG writer turns premultiplied pixels back into straight alpha.
bool WriteFramePng(cairo_surface_t* frame, const char* path) {
    return cairo_surface_write_to_png(frame, path) == CAIRO_STATUS_SUCCESS;
}
