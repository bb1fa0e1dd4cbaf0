// The Windows form of a skin image: a GDI+ image decoded from the program's resources,
// and the font pair that one text draw uses.
#pragma once
#include "platform/win32/gdiplus_api.h"

struct SkinImage {
    Gdiplus::GpImage* picture = nullptr;
};

struct CanvasFont {
    HFONT gdiFont = nullptr;          // the logical font the GDI+ font was described from
    Gdiplus::GpFont* font = nullptr;
};
