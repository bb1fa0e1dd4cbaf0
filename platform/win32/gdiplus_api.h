// The Windows headers with the GDI+ flat interface (Gdiplus::DllExports), shared by the
// Windows sources. Only the flat functions and the Gp* handle types are used.
#pragma once
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
