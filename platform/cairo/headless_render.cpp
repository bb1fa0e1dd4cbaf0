#include "platform/cairo/headless_render.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_context.h"
#include "platform/cairo/cairo_canvas.h"
#include "ui/frame.h"

namespace {

cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                   : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

void HeadlessHost::ExitNow(int code) { std::_Exit(code); }

void RenderContextFrame(const AppContext& context, cairo_surface_t* target, double scale) {
    static std::unique_ptr<CairoCanvas> canvas;
    if (!canvas || canvas->Scale() != scale) canvas = std::make_unique<CairoCanvas>(scale);
    PaintFrame(*canvas, BuildFrame(context, *canvas), target);
}

void LayOverColour(cairo_surface_t* frame, uint32_t rgb) {
    cairo_t* cr = cairo_create(frame);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

void LayOverPicture(cairo_surface_t* frame, cairo_surface_t* picture) {
    cairo_t* cr = cairo_create(frame);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// Cairo's PNG writer turns premultiplied pixels back into straight alpha.
int WriteFramePng(cairo_surface_t* frame, const std::string& path) {
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) return errno;
    mode_t mask = umask(0);  // mkstemp makes the file private; give it the usual mode
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    errno = 0;
    std::FILE* file = fdopen(fd, "wb");
    bool written = file && cairo_surface_write_to_png_stream(frame, WriteToFile, file) == CAIRO_STATUS_SUCCESS;
    int error = errno;
    if (!file) {
        close(fd);
    } else if (std::fclose(file) != 0) {
        written = false;
        error = errno;
    }
    if (written) {
        if (std::rename(temporary.c_str(), path.c_str()) == 0) return 0;
        error = errno;
    }
    std::remove(temporary.c_str());
    return error != 0 ? error : EIO;
}
