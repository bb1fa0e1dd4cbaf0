// The GDI+ canvas on its real frame surface, read back pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/win32/gdiplus_canvas.h"
#include "platform/win32/png_resource.h"
#include "widget/frame_damage.h"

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

class GdiplusCanvasTest : public testing::Test {
protected:
    GdiplusCanvasTest() { canvas.BeginPaint(WholeFrame); }
    ~GdiplusCanvasTest() override {
        canvas.EndPaint();
        for (DecodedImage& image : images) GdipDisposeImage(image.picture);
    }

    const DecodedImage* Keep(DecodedImage image) {
        images.push_back(image);
        return &images.back();
    }
    uint32_t Pixel(int x, int y) {
        canvas.Flush();
        return canvas.Surface().pixels[y * FrameWidth + x];
    }
    // The bounding box of every touched pixel, or an empty box when none is.
    Rect Touched() {
        canvas.Flush();
        Rect box{FrameWidth, FrameHeight, 0, 0};
        for (int y = 0; y < FrameHeight; ++y)
            for (int x = 0; x < FrameWidth; ++x)
                if (canvas.Surface().pixels[y * FrameWidth + x] != 0) {
                    box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                               std::max(box.bottom, y + 1)};
                }
        return box;
    }

    GdiplusCanvas canvas{SkinPictures{}};
    std::deque<DecodedImage> images;  // stays in place while the test adds to it
};

constexpr Gdiplus::ARGB Red = 0xFFFF0000;
constexpr Gdiplus::ARGB Blue = 0xFF0000FF;

}  // namespace

TEST_F(GdiplusCanvasTest, SurfaceStartsFullyTransparent) {
    ASSERT_TRUE(canvas.Ready());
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
    for (TextStyle style : {TextStyle::plain14, TextStyle::bold12}) {
        const bool bold = StyleOf(style).bold;
        SCOPED_TRACE(bold);
        const CanvasFont* font = canvas.FontOf(style);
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
            INT fontStyle = -1;
            GdipGetFontStyle(font->font, &fontStyle);
            EXPECT_EQ(fontStyle, Gdiplus::FontStyleBold);
        }
        GdipDeleteFontFamily(family);
    }
}

TEST_F(GdiplusCanvasTest, DrawsOpaqueTextAnchoredAtItsTopLeftAndKnowsItsInk) {
    canvas.DrawText(TextOp{TextStyle::bold35, u"", 0xFFFFFFFF, 100, 200});
    EXPECT_GE(Touched().left, Touched().right) << "an empty text draws nothing";

    const TextOp clock{TextStyle::bold35, u"十二", 0xFFFFFFFF, 100, 200};
    canvas.DrawText(clock);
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

    // What the damage between frames is made of: exactly the pixels the text touches.
    Rect bounds = canvas.TextBounds(clock);
    EXPECT_EQ(bounds.left, box.left);
    EXPECT_EQ(bounds.top, box.top);
    EXPECT_EQ(bounds.right, box.right);
    EXPECT_EQ(bounds.bottom, box.bottom);
}

TEST_F(GdiplusCanvasTest, ChineseTextGetsItsOwnGlyphsNotTheMissingGlyphBox) {
    // Drawn in a face without Chinese, every character below would be the same box.
    const std::u16string_view strings[] = {u"黑", u"日", u"\uE000"};  // the last has no glyph anywhere
    for (int i = 0; i < 3; ++i)
        canvas.DrawText(TextOp{TextStyle::bold18, std::u16string(strings[i]), 0xFFFFFFFF, 10.0f + 40 * i, 10.0f});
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

TEST_F(GdiplusCanvasTest, FillsTheRoundedRectangleOnly) {
    canvas.Fill(FillOp{Rect{10, 20, 60, 50}, 6, Blue});
    canvas.Fill(FillOp{Rect{100, 20, 120, 40}, 0, 0x80FF0000});
    EXPECT_EQ(Pixel(35, 35), Blue);
    EXPECT_EQ(Alpha(Pixel(10, 35)), 255u);  // the straight edges reach their pixels
    EXPECT_EQ(Alpha(Pixel(10, 20)), 0u);    // a corner is round
    EXPECT_EQ(Alpha(Pixel(59, 49)), 0u);
    EXPECT_EQ(Alpha(Pixel(9, 35)), 0u);
    EXPECT_EQ(Alpha(Pixel(61, 35)), 0u);
    const uint32_t half = Pixel(110, 30);
    EXPECT_NEAR(double(Alpha(half)), 128.0, 1.0);
    EXPECT_NEAR(double((half >> 16) & 0xFF), 128.0, 1.0);  // premultiplied
    Rect box = Touched();
    EXPECT_GE(box.left, 9);
    EXPECT_LE(box.right, 121);
}

TEST_F(GdiplusCanvasTest, AdvanceCountsTheGlyphsAloneWithoutLineMargins) {
    // Margins at the line's ends would make three characters measure less than three
    // times one; centred captions would then sit off centre.
    const float one = canvas.TextAdvance(TextStyle::plain13, u"戒");
    EXPECT_GT(one, 8.0f);
    EXPECT_NEAR(canvas.TextAdvance(TextStyle::plain13, u"戒色吧"), 3 * one, 0.5f);
    EXPECT_EQ(canvas.TextAdvance(TextStyle::plain13, u""), 0.0f);
}

// At scale 2 a sprite is drawn from the 2x pictures pixel for pixel, not stretched from
// the 1x one, and text is measured in units: as wide as at scale 1, within hinting.
TEST(ScaledGdiplusCanvas, DrawsTheTwoTimesPicturesAndMeasuresInUnits) {
    const SkinPictures twoTimes = LoadSkinPictures(GetModuleHandleW(nullptr), SkinSetFor(2));
    const DecodedImage* highlight = twoTimes[static_cast<size_t>(SkinImageId::dayHighlight)];
    ASSERT_TRUE(highlight && highlight->picture);
    GdiplusCanvas canvas(twoTimes, 2);
    ASSERT_TRUE(canvas.Ready());
    ASSERT_EQ(canvas.Surface().width, 660);
    ASSERT_EQ(canvas.Surface().height, 910);
    DrawList list;
    list.ops.push_back(ImageOp{SkinImageId::dayHighlight, {0, 0, 32, 32}, {10, 20, 32, 32}});
    canvas.Paint(list, WholeFrame);
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            Gdiplus::ARGB straight = 0;
            GdipBitmapGetPixel(static_cast<Gdiplus::GpBitmap*>(highlight->picture), x, y, &straight);
            const uint32_t shown = canvas.Surface().pixels[(40 + y) * 660 + 20 + x];
            const uint32_t alpha = straight >> 24;
            for (int shift : {0, 8, 16}) {
                const int expected = static_cast<int>(((straight >> shift) & 0xFF) * alpha / 255);
                if (std::abs(static_cast<int>((shown >> shift) & 0xFF) - expected) > 2) ++differing;
            }
            if (std::abs(static_cast<int>(shown >> 24) - static_cast<int>(alpha)) > 2) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);

    GdiplusCanvas unscaled(SkinPictures{});
    const float atOne = unscaled.TextAdvance(TextStyle::plain14, u"正月初一 甲辰日");
    const float atTwo = canvas.TextAdvance(TextStyle::plain14, u"正月初一 甲辰日");
    EXPECT_NEAR(atTwo, atOne, atOne * 0.05);
}
