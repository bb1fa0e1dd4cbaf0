// The GDI+ canvas on a real frame surface, read back pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "platform/win32/frame_surface.h"
#include "platform/win32/gdiplus_canvas.h"

using namespace Gdiplus::DllExports;

namespace {

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

// An image made in memory, every pixel given by the function of its position.
template <typename Colour>
DecodedImage MakeImage(int width, int height, Colour colourAt) {
    Gdiplus::GpBitmap* bitmap = nullptr;
    GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) GdipBitmapSetPixel(bitmap, x, y, colourAt(x, y));
    return DecodedImage{bitmap};
}

Gdiplus::GpGraphics* GraphicsOn(HDC memoryDc) {
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(memoryDc, &graphics);
    return graphics;
}

class GdiplusCanvasTest : public testing::Test {
protected:
    ~GdiplusCanvasTest() override {
        GdipDeleteGraphics(graphics);
        for (DecodedImage& image : images) GdipDisposeImage(image.picture);
        FreeFrameSurface(surface);
    }

    const DecodedImage* Keep(DecodedImage image) {
        images.push_back(image);
        return &images.back();
    }
    uint32_t Pixel(int x, int y) {
        GdipFlush(graphics, Gdiplus::FlushIntentionSync);
        return surface.pixels[y * FrameWidth + x];
    }
    // The bounding box of every touched pixel, or an empty box when none is.
    Rect Touched() {
        GdipFlush(graphics, Gdiplus::FlushIntentionSync);
        Rect box{FrameWidth, FrameHeight, 0, 0};
        for (int y = 0; y < FrameHeight; ++y)
            for (int x = 0; x < FrameWidth; ++x)
                if (surface.pixels[y * FrameWidth + x] != 0) {
                    box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                               std::max(box.bottom, y + 1)};
                }
        return box;
    }

    FrameSurface surface = MakeFrameSurface(nullptr);
    Gdiplus::GpGraphics* graphics = GraphicsOn(surface.memoryDc);
    GdiplusCanvas canvas{graphics, surface.memoryDc};
    std::deque<DecodedImage> images;  // stays in place while the test adds to it
};

constexpr Gdiplus::ARGB Red = 0xFFFF0000;
constexpr Gdiplus::ARGB Blue = 0xFF0000FF;

}  // namespace

TEST_F(GdiplusCanvasTest, SurfaceStartsFullyTransparent) {
    Rect box = Touched();
    EXPECT_GE(box.left, box.right);
}

TEST_F(GdiplusCanvasTest, DrawsTheSourceFrameOntoTheDestination) {
    const DecodedImage* strip = Keep(MakeImage(4, 2, [](int x, int) { return x < 2 ? Red : Blue; }));
    canvas.DrawPicture(strip, ImageRect{2, 0, 2, 2}, ImageRect{10, 20, 2, 2});
    EXPECT_EQ(Pixel(10, 20), Blue);
    EXPECT_EQ(Pixel(11, 21), Blue);
    Rect box = Touched();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 12);
    EXPECT_EQ(box.bottom, 22);
}

TEST_F(GdiplusCanvasTest, SourceBeyondTheImageContributesNothing) {
    const DecodedImage* square = Keep(MakeImage(4, 4, [](int, int) { return Red; }));
    canvas.DrawPicture(square, ImageRect{0, 0, 8, 8}, ImageRect{40, 40, 8, 8});
    EXPECT_EQ(Pixel(40, 40), Red);
    EXPECT_EQ(Pixel(42, 42), Red);
    EXPECT_EQ(Alpha(Pixel(46, 46)), 0u);
    EXPECT_EQ(Alpha(Pixel(41, 46)), 0u);
    EXPECT_EQ(Alpha(Pixel(46, 41)), 0u);
}

TEST_F(GdiplusCanvasTest, KeepsPerPixelAlphaPremultiplied) {
    const DecodedImage* glass = Keep(MakeImage(2, 2, [](int, int) { return 0x80FF0000; }));
    canvas.DrawPicture(glass, ImageRect{0, 0, 2, 2}, ImageRect{5, 5, 2, 2});
    uint32_t pixel = Pixel(5, 5);
    EXPECT_NEAR(double(Alpha(pixel)), 128.0, 1.0);
    EXPECT_NEAR(double((pixel >> 16) & 0xFF), 128.0, 1.0);  // red 255 at alpha 128
    EXPECT_EQ(pixel & 0xFFFF, 0u);
}

TEST_F(GdiplusCanvasTest, PrependedTurnDrawsTheArrowPointingDownAndComesBack) {
    // The hit-list toggle's turn: moved to (208, 61), then turned a quarter clockwise.
    const DecodedImage* arrow = Keep(MakeImage(14, 15, [](int, int) { return Red; }));
    canvas.PrependTranslate(208, 61);
    canvas.PrependRotate(90);
    canvas.DrawPicture(arrow, ImageRect{0, 0, 14, 15}, ImageRect{0, 0, 14, 15});
    canvas.PrependRotate(-90);
    canvas.PrependTranslate(-208, -61);
    Rect box = Touched();
    EXPECT_NEAR(box.left, 193, 1);  // Wine's turned drawing may leave out the edge column
    EXPECT_EQ(box.top, 61);
    EXPECT_EQ(box.right, 208);
    EXPECT_EQ(box.bottom, 75);

    const DecodedImage* dot = Keep(MakeImage(1, 1, [](int, int) { return Blue; }));
    canvas.DrawPicture(dot, ImageRect{0, 0, 1, 1}, ImageRect{0, 0, 1, 1});
    EXPECT_EQ(Pixel(0, 0), Blue);
}

TEST_F(GdiplusCanvasTest, FontKeepsTheChineseFace) {
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        CanvasFont* font = canvas.MakeFont(u"黑体", 14, bold);
        ASSERT_NE(font, nullptr);
        Gdiplus::GpFontFamily* family = nullptr;
        GdipGetFamily(font->font, &family);
        WCHAR name[LF_FACESIZE] = {};
        GdipGetFamilyName(family, name, 0);
        // The replacement face counts: it is how the system spells 黑体.
        std::wstring face(name);
        EXPECT_TRUE(face == L"黑体" || face == L"WenQuanYi Zen Hei") << "face of " << face.size() << " units";
        if (bold) {
            // Only weight 700 is asserted: a face of medium weight, as the replacement
            // face is, counts as bold for GDI+ even at weight 400.
            INT style = -1;
            GdipGetFontStyle(font->font, &style);
            EXPECT_EQ(style, Gdiplus::FontStyleBold);
        }
        GdipDeleteFontFamily(family);
        canvas.ReleaseFont(font);
    }
}

TEST_F(GdiplusCanvasTest, DrawsOpaqueTextAnchoredAtItsTopLeft) {
    CanvasFont* font = canvas.MakeFont(u"黑体", 35, true);
    canvas.DrawString(font, u"", 0xFFFFFFFF, 100, 200);
    EXPECT_GE(Touched().left, Touched().right) << "an empty text draws nothing";

    canvas.DrawString(font, u"十二", 0xFFFFFFFF, 100, 200);
    canvas.ReleaseFont(font);
    Rect box = Touched();
    EXPECT_GE(box.left, 100);
    EXPECT_GE(box.top, 200);
    EXPECT_LT(box.right, 100 + 2 * 35 + 20);  // one line, never wrapped
    EXPECT_LT(box.bottom, 200 + 35 + 5);
    EXPECT_GT(box.bottom - box.top, 20);
    int opaque = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) opaque += Pixel(x, y) == 0xFFFFFFFF;
    EXPECT_GT(opaque, 50);
}

TEST_F(GdiplusCanvasTest, ChineseTextGetsItsOwnGlyphsNotTheMissingGlyphBox) {
    // Drawn in a face without Chinese, every character below would be the same box.
    CanvasFont* font = canvas.MakeFont(u"黑体", 20, false);
    const std::u16string_view texts[] = {u"黑", u"日", u"\uE000"};  // the last has no glyph anywhere
    for (int i = 0; i < 3; ++i) canvas.DrawString(font, texts[i], 0xFFFFFFFF, 10.0f + 40 * i, 10.0f);
    canvas.ReleaseFont(font);
    auto cell = [&](int i) {
        std::u32string pixels;
        for (int y = 5; y < 40; ++y)
            for (int x = 5 + 40 * i; x < 40 + 40 * i; ++x) pixels += char32_t(Pixel(x, y));
        return pixels;
    };
    EXPECT_NE(cell(0), cell(2));
    EXPECT_NE(cell(1), cell(2));
    EXPECT_NE(cell(0), cell(1));
}
