// The Windows suite runs with GDI+ started, as the widget does before it loads its skin.
#include <gtest/gtest.h>

#include "platform/win32/gdiplus_api.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput startup;
    Gdiplus::GdiplusStartup(&token, &startup, nullptr);
    int result = RUN_ALL_TESTS();
    Gdiplus::GdiplusShutdown(token);
    return result;
}
