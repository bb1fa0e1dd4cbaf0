// The Cairo canvas on small pictures of its own: images from a source rectangle onto
// a destination rectangle, the quarter turn, text at sub-pixel positions with its
// shadow, the text's bounds and the frame part a canvas may draw in.
#include <gtest/gtest.h>

#include <array>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/skin_image.h"
#include "tests/cairo/frame_pixels.h"

namespace {

using enum SkinImageId;

// An opaque picture whose pixel (x, y) has red 8x + 1 and green 8y + 1, so that
// every drawn pixel tells where in the picture it came from.
std::unique_ptr<DecodedImage> CoordinateImage(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            data[y * stride + x] = 0xFF000000u | uint32_t(8 * x + 1) << 16 | uint32_t(8 * y + 1) << 8;
        }
    }
    cairo_surface_mark_dirty(surface);
    return std::make_unique<DecodedImage>(surface);
}

// A canvas whose skin is the one picture, under the name leftArrow, and no other.
CairoCanvas CanvasWith(std::unique_ptr<DecodedImage> picture) {
    SkinPictures pictures;
    pictures[static_cast<size_t>(leftArrow)] = std::move(picture);
    return CairoCanvas(1, std::move(pictures));
}

template <typename Draw>
FramePixels DrawOnFrame(CairoCanvas& canvas, Draw draw, Rect area = Rect{0, 0, FrameWidth, FrameHeight},
                        cairo_surface_t* surface = nullptr) {
    const bool own = !surface;
    if (own) surface = CreateFrameSurface();
    canvas.BeginFrame(surface, area);
    draw(canvas);
    canvas.EndFrame();
    FramePixels pixels = ReadPixels(surface);
    if (own) cairo_surface_destroy(surface);
    return pixels;
}

bool FromImage(Pixel p, int x, int y) { return p.a == 255 && p.r == 8 * x + 1 && p.g == 8 * y + 1; }

TEST(CanvasImage, CopiesASpriteFrameOneToOneAndNothingBeyondTheImage) {
    CairoCanvas canvas = CanvasWith(CoordinateImage(8, 3));  // four frames of 2 x 3
    FramePixels frame = DrawOnFrame(canvas, [&](Canvas& c) {
        c.DrawImage(ImageOp{leftArrow, ImageRect{4, 0, 2, 3}, ImageRect{10, 20, 2, 3}});
        // A frame taller than the picture: rows 3 and 4 of the source are not there.
        c.DrawImage(ImageOp{leftArrow, ImageRect{6, 0, 2, 5}, ImageRect{30, 20, 2, 5}});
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

TEST(CanvasImage, QuarterTurnPutsTheArrowDownAndLeavesTheNextImageUnturned) {
    // As the hit-list toggle is drawn: a 14 x 15 frame at the origin of a space turned
    // about (208, 61).
    CairoCanvas canvas = CanvasWith(CoordinateImage(14, 15));
    FramePixels frame = DrawOnFrame(canvas, [&](Canvas& c) {
        c.DrawImage(ImageOp{leftArrow, ImageRect{0, 0, 14, 15}, ImageRect{0, 0, 14, 15}, true, Point{208, 61}});
        c.DrawImage(ImageOp{leftArrow, ImageRect{0, 0, 14, 15}, ImageRect{0, 0, 14, 15}});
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
    CairoCanvas canvas = CanvasWith(CoordinateImage(110, 335));
    FramePixels frame = DrawOnFrame(canvas, [&](Canvas& c) {
        c.DrawImage(ImageOp{leftArrow, ImageRect{0, 0, 120, 350}, ImageRect{210, 5, 120, 353}});
    });
    EXPECT_EQ(frame.At(260, 205).a, 255);
    EXPECT_EQ(frame.At(318, 330).a, 255);  // source (108, 323)
    EXPECT_EQ(frame.At(322, 200).a, 0);    // source x 112: beyond the picture
    EXPECT_EQ(frame.At(260, 344).a, 0);    // source y 337: beyond the picture
    EXPECT_EQ(frame.At(209, 100).a, 0);
}

CairoCanvas& SkinCanvas() {
    static CairoCanvas canvas;
    return canvas;
}

FramePixels TextAt(float x, float y, std::u16string_view text = u"十斋日", TextStyle style = TextStyle::plain14) {
    return DrawOnFrame(SkinCanvas(), [&](Canvas& c) { c.DrawText(TextOp{style, std::u16string(text), 0xFFFFFFFF, x, y}); });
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
    // (GDI+'s margin) and lies within the 14-pixel line below y, the shadow reaching
    // at most 1.2 pixels further.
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
    EXPECT_LT(bottom, 66);
}

TEST(CanvasText, WhiteTextShowsItsShadowBelowAndRight) {
    FramePixels frame = TextAt(20, 20, u"一", TextStyle::bold35);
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

TEST(CanvasText, BoundsHoldEveryPixelTheTextDraws) {
    for (TextStyle style : {TextStyle::plain9, TextStyle::plain14, TextStyle::bold35}) {
        for (float x : {40.0f, 40.3f, 40.9f}) {
            const TextOp op{style, u"12:34:56 十斋日", 0xFFFFFFFF, x, 60.6f};
            const Rect bounds = SkinCanvas().TextBounds(op);
            FramePixels frame = TextAt(op.x, op.y, op.text, style);
            int outside = 0, inside = 0;
            for (int py = 0; py < frame.height; ++py) {
                for (int px = 0; px < frame.width; ++px) {
                    if (frame.At(px, py).a == 0) continue;
                    (PointInRect(bounds, Point{px, py}) ? inside : outside) += 1;
                }
            }
            EXPECT_EQ(outside, 0) << static_cast<int>(style) << " at " << x;
            EXPECT_GT(inside, 0);
        }
    }
}

TEST(CanvasText, AdvanceGrowsWithTheTextAndTheStyle) {
    CairoCanvas& canvas = SkinCanvas();
    EXPECT_EQ(canvas.TextAdvance(TextStyle::plain13, u""), 0.0f);
    const float one = canvas.TextAdvance(TextStyle::plain13, u"戒");
    EXPECT_GT(one, 10.0f);
    EXPECT_LT(one, 16.0f);
    // 黑体 draws a Chinese character about a cell wide and a Latin one about half that.
    EXPECT_NEAR(canvas.TextAdvance(TextStyle::plain13, u"戒色吧"), 3 * one, 1.0f);
    EXPECT_NEAR(canvas.TextAdvance(TextStyle::plain13, u"ab"), one, 2.0f);
    EXPECT_GT(canvas.TextAdvance(TextStyle::bold35, u"戒"), 2 * one);
}

TEST(Canvas, DrawsNothingForEmptyTextOrAMissingImage) {
    CairoCanvas canvas{1, SkinPictures{}};
    EXPECT_FALSE(canvas.Complete());
    FramePixels frame = DrawOnFrame(canvas, [](Canvas& c) {
        c.DrawText(TextOp{TextStyle::plain14, u"", 0xFFFFFFFF, 10, 10});
        c.DrawText(TextOp{TextStyle::plain14, u"   ", 0xFFFFFFFF, 10, 10});
        c.DrawImage(ImageOp{mainGlass, ImageRect{0, 0, 10, 10}, ImageRect{0, 0, 10, 10}});
    });
    EXPECT_EQ(Ink(frame), 0);
    EXPECT_TRUE(IsEmpty(canvas.TextBounds(TextOp{TextStyle::plain14, u"", 0xFFFFFFFF, 10, 10})));
}

TEST(Canvas, ClearsAndDrawsOnlyTheAreaItIsGiven) {
    cairo_surface_t* surface = CreateFrameSurface();
    CairoCanvas& canvas = SkinCanvas();
    auto clock = [](Canvas& c) { c.DrawText(TextOp{TextStyle::bold35, u"12:34:56", 0xFFA8E8F8, 22, 30}); };
    const FramePixels whole = DrawOnFrame(canvas, clock, Rect{0, 0, FrameWidth, FrameHeight}, surface);
    ASSERT_GT(Ink(whole), 0);
    // An area over the clock's left half: cleared and drawn again there, the right half kept.
    const Rect left{0, 0, 80, 100};
    const FramePixels cleared = DrawOnFrame(canvas, [](Canvas&) {}, left, surface);
    for (int y = 0; y < FrameHeight; ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            const uint32_t expected = PointInRect(left, Point{x, y}) ? 0 : whole.argb[y * FrameWidth + x];
            ASSERT_EQ(cleared.argb[y * FrameWidth + x], expected) << x << "," << y;
        }
    }
    EXPECT_EQ(DrawOnFrame(canvas, clock, left, surface), whole);
    cairo_surface_destroy(surface);
}

TEST(SkinPng, DecodesEveryEmbeddedImageAtItsManifestSize) {
    for (int i = 0; i < SkinImageCount; ++i) {
        const auto image = LoadSkinPng(static_cast<SkinImageId>(i));
        ASSERT_NE(image, nullptr) << SkinImages[i].name;
        EXPECT_EQ(image->width, SkinImages[i].width) << SkinImages[i].name;
        EXPECT_EQ(image->height, SkinImages[i].height) << SkinImages[i].name;
        EXPECT_EQ(cairo_image_surface_get_format(image->surface), CAIRO_FORMAT_ARGB32) << SkinImages[i].name;
    }
    EXPECT_TRUE(SkinCanvas().Complete());
    const unsigned char notPng[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_EQ(DecodeSkinPng(notPng), nullptr);
}

}  // namespace

namespace {

// A rounded fill: opaque inside, nothing outside its rectangle, the corners cut round,
// a translucent colour premultiplied onto the transparent frame.
TEST(CanvasFill, FillsTheRoundedRectangleOnly) {
    CairoCanvas canvas = CanvasWith(CoordinateImage(1, 1));
    FramePixels frame = DrawOnFrame(canvas, [&](Canvas& c) {
        c.Fill(FillOp{Rect{10, 20, 60, 50}, 6, 0xFF2040C0});
        c.Fill(FillOp{Rect{100, 20, 120, 40}, 0, 0x80FF0000});
    });
    const Pixel inside = frame.At(35, 35);
    EXPECT_EQ(inside.a, 255);
    EXPECT_EQ(inside.r, 0x20);
    EXPECT_EQ(inside.b, 0xC0);
    EXPECT_EQ(frame.At(10, 35).a, 255);  // the straight edges are whole pixels
    EXPECT_EQ(frame.At(59, 49 - 6).a, 255);
    EXPECT_EQ(frame.At(10, 20).a, 0);    // a corner is round
    EXPECT_EQ(frame.At(59, 49).a, 0);
    EXPECT_EQ(frame.At(9, 35).a, 0);
    EXPECT_EQ(frame.At(60, 35).a, 0);
    const Pixel half = frame.At(110, 30);
    EXPECT_NEAR(half.a, 0x80, 1);
    EXPECT_NEAR(half.r, 0x80, 1);  // premultiplied
    EXPECT_EQ(frame.At(100, 20).a, half.a);  // radius 0: square corners
}

// At a display scale the fill covers its rectangle's pixels at that scale, as an image
// there would: the day tooltip's panel lies under its texts.
TEST(CanvasFill, CoversItsRectangleAtTheScale) {
    CairoCanvas canvas{2, SkinPictures{}};
    cairo_surface_t* surface = CreateFrameSurface(2);
    FramePixels frame = DrawOnFrame(canvas, [&](Canvas& c) { c.Fill(FillOp{Rect{10, 20, 60, 50}, 6, 0xFF2040C0}); },
                                    Rect{0, 0, FrameWidth, FrameHeight}, surface);
    cairo_surface_destroy(surface);
    EXPECT_EQ(frame.At(70, 70).a, 255);   // inside, in device pixels
    EXPECT_EQ(frame.At(20, 70).a, 255);   // the left edge at 2 x 10
    EXPECT_EQ(frame.At(19, 70).a, 0);
    EXPECT_EQ(frame.At(119, 70).a, 255);  // the right edge at 2 x 60
    EXPECT_EQ(frame.At(120, 70).a, 0);
    EXPECT_EQ(frame.At(70, 99).a, 255);   // the bottom edge at 2 x 50
    EXPECT_EQ(frame.At(70, 100).a, 0);
    EXPECT_EQ(frame.At(21, 41).a, 0);     // a corner rounded at twice the radius
}

}  // namespace
