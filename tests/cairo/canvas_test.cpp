// The Cairo canvas on small pictures of its own: images from a source rectangle onto
// a destination rectangle, the quarter turn of the world transform, and text at
// sub-pixel positions with its shadow.
#include <gtest/gtest.h>

#include <array>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/skin_image.h"
#include "tests/cairo/frame_pixels.h"
#include "ui/frame.h"

namespace {

// An opaque picture whose pixel (x, y) has red 8x + 1 and green 8y + 1, so that
// every drawn pixel tells where in the picture it came from.
SkinImage CoordinateImage(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            data[y * stride + x] = 0xFF000000u | uint32_t(8 * x + 1) << 16 | uint32_t(8 * y + 1) << 8;
        }
    }
    cairo_surface_mark_dirty(surface);
    return SkinImage(surface);
}

template <typename Draw>
FramePixels DrawOnFrame(Draw draw) {
    cairo_surface_t* surface = CreateFrameSurface();
    {
        CairoCanvas canvas(surface);
        draw(canvas);
    }
    FramePixels pixels = ReadPixels(surface);
    cairo_surface_destroy(surface);
    return pixels;
}

bool FromImage(Pixel p, int x, int y) { return p.a == 255 && p.r == 8 * x + 1 && p.g == 8 * y + 1; }

TEST(CanvasImage, CopiesASpriteFrameOneToOneAndNothingBeyondTheImage) {
    SkinImage strip = CoordinateImage(8, 3);  // four frames of 2 x 3
    FramePixels frame = DrawOnFrame([&](Canvas& canvas) {
        canvas.DrawImage(&strip, ImageRect{4, 0, 2, 3}, ImageRect{10, 20, 2, 3});
        // A frame taller than the picture: rows 3 and 4 of the source are not there.
        canvas.DrawImage(&strip, ImageRect{6, 0, 2, 5}, ImageRect{30, 20, 2, 5});
    });
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            EXPECT_TRUE(FromImage(frame.At(10 + x, 20 + y), 4 + x, y)) << x << "," << y;
            EXPECT_TRUE(FromImage(frame.At(30 + x, 20 + y), 6 + x, y)) << x << "," << y;
        }
    }
    for (auto [x, y] : {std::array{9, 20}, {12, 20}, {10, 23}, {30, 23}, {31, 24}}) {
        EXPECT_EQ(frame.At(x, y).a, 0) << x << "," << y;
    }
}

TEST(CanvasImage, QuarterTurnPutsTheArrowDownAndTurnsBackToIdentity) {
    // As the hit-list toggle is drawn: move by (208, 61), turn +90 degrees, draw a
    // 14 x 15 frame at the origin, then undo both.
    SkinImage arrow = CoordinateImage(14, 15);
    FramePixels frame = DrawOnFrame([&](Canvas& canvas) {
        canvas.PrependTranslate(208, 61);
        canvas.PrependRotate(90);
        canvas.DrawImage(&arrow, ImageRect{0, 0, 14, 15}, ImageRect{0, 0, 14, 15});
        canvas.PrependRotate(-90);
        canvas.PrependTranslate(-208, -61);
        canvas.DrawImage(&arrow, ImageRect{0, 0, 14, 15}, ImageRect{0, 0, 14, 15});
    });
    // Source pixel (x, y) lands on frame pixel (207 - y, 61 + x): x 193-207, y 61-74.
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 14; ++x) {
            ASSERT_TRUE(FromImage(frame.At(207 - y, 61 + x), x, y)) << x << "," << y;
            ASSERT_TRUE(FromImage(frame.At(x, y), x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(frame.At(192, 61).a, 0);
    EXPECT_EQ(frame.At(208, 61).a, 0);
    EXPECT_EQ(frame.At(200, 75).a, 0);
}

TEST(CanvasImage, StretchesOnlyTheShareOfTheSourceThatTheImageHas) {
    // The tall glass: a 110 x 335 picture, source (0, 0, 120, 350) onto (210, 5, 120, 353).
    SkinImage glass = CoordinateImage(110, 335);
    FramePixels frame = DrawOnFrame([&](Canvas& canvas) {
        canvas.DrawImage(&glass, ImageRect{0, 0, 120, 350}, ImageRect{210, 5, 120, 353});
    });
    EXPECT_EQ(frame.At(260, 205).a, 255);
    EXPECT_EQ(frame.At(318, 330).a, 255);  // source (108, 323)
    EXPECT_EQ(frame.At(322, 200).a, 0);    // source x 112: beyond the picture
    EXPECT_EQ(frame.At(260, 344).a, 0);    // source y 337: beyond the picture
    EXPECT_EQ(frame.At(209, 100).a, 0);
}

FramePixels TextAt(float x, float y, std::u16string_view text = u"十斋日") {
    return DrawOnFrame([&](Canvas& canvas) {
        CanvasFont* font = canvas.MakeFont(u"黑体", 14, false);
        canvas.DrawString(font, text, 0xFFFFFFFF, x, y);
        canvas.ReleaseFont(font);
    });
}

int Ink(const FramePixels& frame) {
    int sum = 0;
    for (uint32_t v : frame.argb) sum += static_cast<int>(v >> 24);
    return sum;
}

TEST(CanvasText, KeepsSubPixelPositions) {
    // A whole pixel further is the same picture moved; half a pixel is neither.
    FramePixels whole = TextAt(20, 30);
    FramePixels nextPixel = TextAt(21, 31);
    FramePixels between = TextAt(20.5f, 30);
    FramePixels right = TextAt(21, 30);
    ASSERT_GT(Ink(whole), 0);
    for (int y = 0; y + 1 < whole.height; ++y) {
        for (int x = 0; x + 1 < whole.width; ++x) {
            ASSERT_EQ(whole.argb[y * whole.width + x], nextPixel.argb[(y + 1) * whole.width + x + 1]);
        }
    }
    EXPECT_NE(between, whole);
    EXPECT_NE(between, right);
    EXPECT_NEAR(Ink(between), Ink(whole), Ink(whole) / 20);
}

TEST(CanvasText, SitsBelowAndRightOfItsAnchor) {
    // The layout box's top left is the anchor: the ink begins a little right of x
    // (GDI+'s margin) and lies within the 14-pixel line below y.
    FramePixels frame = TextAt(40, 50);
    int left = frame.width, top = frame.height, bottom = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.At(x, y).a < 64) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GE(left, 41);
    EXPECT_LE(left, 44);
    EXPECT_GE(top, 50);
    EXPECT_LT(bottom, 64);
}

TEST(CanvasText, WhiteTextShowsItsShadowBelowAndRight) {
    FramePixels frame = DrawOnFrame([](Canvas& canvas) { DrawShadowedText(false, canvas, u"一", 35, 0xFFFFFF, 20, 20); });
    // Down the middle of the horizontal stroke: white on top, the grey shadow under it.
    const int x = 35;
    int first = -1, last = -1;
    for (int y = 0; y < 80; ++y) {
        if (frame.At(x, y).a < 200) continue;
        if (first < 0) first = y;
        last = y;
    }
    ASSERT_GE(first, 0);
    EXPECT_GT(frame.At(x, first).r, 0xC0);
    EXPECT_LT(frame.At(x, last).r, 0x80);
    EXPECT_EQ(frame.At(x, last).r, frame.At(x, last).b);  // grey
}

TEST(CanvasText, TurnedTextIsDrawnTooAndStaysInItsTurnedBox) {
    FramePixels frame = DrawOnFrame([](Canvas& canvas) {
        canvas.PrependTranslate(100, 100);
        canvas.PrependRotate(90);
        CanvasFont* font = canvas.MakeFont(u"黑体", 14, false);
        canvas.DrawString(font, u"十斋日", 0xFFFFFFFF, 0, 0);
    });
    int ink = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.At(x, y).a == 0) continue;
            ink += frame.At(x, y).a;
            EXPECT_TRUE(x >= 85 && x <= 100 && y >= 100 && y <= 150) << x << "," << y;
        }
    }
    EXPECT_GT(ink, 255 * 20);
}

TEST(Canvas, DrawsNothingForEmptyTextNullFontOrNullImage) {
    FramePixels frame = DrawOnFrame([](Canvas& canvas) {
        CanvasFont* font = canvas.MakeFont(u"黑体", 14, false);
        canvas.DrawString(font, u"", 0xFFFFFFFF, 10, 10);
        canvas.DrawString(font, u"   ", 0xFFFFFFFF, 10, 10);
        canvas.DrawString(nullptr, u"十斋日", 0xFFFFFFFF, 10, 10);
        canvas.DrawImage(nullptr, ImageRect{0, 0, 10, 10}, ImageRect{0, 0, 10, 10});
        EXPECT_EQ(canvas.MakeFont(u"黑体", 0, false), nullptr);
    });
    EXPECT_EQ(Ink(frame), 0);
}

TEST(Canvas, ClearsWhatTheSurfaceHeldBefore) {
    cairo_surface_t* surface = CreateFrameSurface();
    {
        CairoCanvas canvas(surface);
        DrawShadowedText(true, canvas, u"12:34:56", 35, 0xA8E8F8, 22, 30);
    }
    { CairoCanvas canvas(surface); }
    EXPECT_EQ(Ink(ReadPixels(surface)), 0);
    cairo_surface_destroy(surface);
}

TEST(SkinPng, DecodesEveryEmbeddedImageAtItsSize) {
    struct Expected {
        int id, width, height;
    };
    for (Expected e : {Expected{116, 28, 14}, {1102, 110, 335}, {1103, 80, 16}, {1104, 32, 32}, {1106, 80, 17},
                       {1107, 56, 15}, {1108, 136, 21}, {1109, 220, 255}, {1110, 220, 130}, {1111, 56, 15}}) {
        SkinImage* image = LoadSkinPng(e.id);
        ASSERT_NE(image, nullptr) << e.id;
        EXPECT_EQ(image->width, e.width) << e.id;
        EXPECT_EQ(image->height, e.height) << e.id;
        EXPECT_EQ(cairo_image_surface_get_format(image->surface), CAIRO_FORMAT_ARGB32) << e.id;
    }
    EXPECT_EQ(LoadSkinPng(1105), nullptr);
    const unsigned char notPng[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_EQ(DecodeSkinPng(notPng), nullptr);
}

}  // namespace
