// The Windows form of a skin image: a GDI+ image decoded from the program's resources.
#pragma once
#include "platform/win32/gdiplus_api.h"

struct SkinImage {
    Gdiplus::GpImage* picture = nullptr;
};
