// Whole frames of the portable renderer, drawn through GDI+ onto the frame surface.
#include <gtest/gtest.h>

#include <vector>

#include "app/app_context.h"
#include "platform/win32/frame_surface.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/win32_host.h"

using namespace Gdiplus::DllExports;

namespace {

// The skin's own pixel, premultiplied as the surface holds it.
uint32_t PremultipliedPixel(const DecodedImage& image, int x, int y) {
    Gdiplus::ARGB argb = 0;
    GdipBitmapGetPixel(static_cast<Gdiplus::GpBitmap*>(image.picture), x, y, &argb);
    uint32_t alpha = argb >> 24;
    auto channel = [&](int shift) { return ((argb >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void ExpectNear(uint32_t shown, uint32_t expected) {
    for (int shift : {24, 16, 8, 0}) {
        EXPECT_NEAR(double(shown >> shift & 0xFF), double(expected >> shift & 0xFF), 1.0)
            << std::hex << shown << " against " << expected;
    }
}

class DrawFrameTest : public testing::Test {
protected:
    DrawFrameTest() {
        ConstructAppContext(context, host);
        host.context = &context;
        host.pictures = LoadSkinPictures(host.instance);
    }

    std::vector<uint32_t> Frame() {
        FrameSurface surface = MakeFrameSurface(nullptr);
        DrawFrame(context, host.pictures, surface);
        std::vector<uint32_t> pixels(surface.pixels, surface.pixels + FrameWidth * FrameHeight);
        FreeFrameSurface(surface);
        return pixels;
    }

    Win32Host host{GetModuleHandleW(nullptr)};
    AppContext context;
};

}  // namespace

TEST_F(DrawFrameTest, WithEveryPanelHiddenOnlyTheTopAreaIsDrawn) {
    context.mainPanelVisible = context.legendPanelVisible = context.hitPanelVisible = false;
    std::vector<uint32_t> frame = Frame();
    int outside = 0;
    for (int y = 0; y < FrameHeight; ++y)
        for (int x = 0; x < FrameWidth; ++x)
            outside += !PointInRect(Rect{0, 0, 220, 120}, Point{x, y}) && frame[y * FrameWidth + x] != 0;
    EXPECT_EQ(outside, 0);

    const DecodedImage& glass = *host.pictures[static_cast<size_t>(SkinImageId::smallGlass)];
    for (Point spot : {Point{4, 40}, Point{110, 3}, Point{100, 60}}) {
        SCOPED_TRACE(testing::Message() << spot.x << "," << spot.y);
        ExpectNear(frame[spot.y * FrameWidth + spot.x], PremultipliedPixel(glass, spot.x, spot.y));
    }
}

TEST_F(DrawFrameTest, TwoRendersOfTheSameStateGiveTheSameFrame) {
    std::vector<uint32_t> first = Frame();
    EXPECT_EQ(Frame(), first);
    EXPECT_NE(first[300 * FrameWidth + 250], 0u) << "the legend panel's glass is missing";
}
