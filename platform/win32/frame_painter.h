// What the window keeps across frames: the frame surface, the fonts and the pictures
// of images and texts. A frame is drawn whole or only within a damaged area, then handed to the
// layered window.
#pragma once
#include "platform/win32/frame_surface.h"
#include "platform/win32/gdiplus_text.h"
#include "platform/win32/image_pictures.h"
#include "platform/win32/text_pictures.h"

struct AppContext;

class FramePainter {
public:
    FramePainter();  // Ready() tells whether the surface could be made
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    bool Ready() const { return surface_.pixels != nullptr; }

    // Draws the context's frame within the area, leaving the rest of the surface as it is.
    void Paint(AppContext& context, Rect area);
    // Hands the surface to the window as its per-pixel-alpha image, the area as the part
    // that changed. False when the window did not take it.
    bool Show(HWND window, Rect area);

    const FrameSurface& Surface() const { return surface_; }
    const TextPictures& Texts() const { return texts_; }

private:
    FrameSurface surface_;
    GdiplusFonts fonts_;
    ImagePictures images_;
    TextPictures texts_;
};

inline constexpr Rect WholeFrame{0, 0, FrameWidth, FrameHeight};
