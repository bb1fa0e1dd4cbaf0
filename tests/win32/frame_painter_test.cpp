// Whole frames of the portable renderer, drawn through GDI+ onto the kept frame surface.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "platform/win32/frame_painter.h"
#include "platform/win32/gdiplus_canvas.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/win32_host.h"
#include "ui/frame.h"
#include "ui/skin.h"

using namespace Gdiplus::DllExports;

namespace {

// The skin's own pixel, premultiplied as the surface holds it.
uint32_t PremultipliedPixel(const SkinImage& image, int x, int y) {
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

// Draws every image and every copy of every string straight onto the frame with GDI+,
// as the frame was drawn before images and texts were kept as pictures.
class OneCopyAtATime final : public Canvas {
public:
    explicit OneCopyAtATime(GdiplusCanvas& canvas) : canvas_(canvas) {}
    void DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) override {
        canvas_.DrawImageDirect(image, src, dst);
    }
    void PrependTranslate(float dx, float dy) override { canvas_.PrependTranslate(dx, dy); }
    void PrependRotate(float degrees) override { canvas_.PrependRotate(degrees); }
    CanvasFont* MakeFont(std::u16string_view face, int cellHeight, bool bold) override {
        return canvas_.MakeFont(face, cellHeight, bold);
    }
    void DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) override {
        canvas_.DrawStringDirect(font, text, colour, x, y);
    }
    void ReleaseFont(CanvasFont* font) override { canvas_.ReleaseFont(font); }

private:
    GdiplusCanvas& canvas_;
};

using Pixels = std::vector<uint32_t>;

class FramePainterTest : public testing::Test {
protected:
    FramePainterTest() {
        ConstructAppContext(context, host);
        host.context = &context;
        LoadSkinElements(context);
        // A day with seven rules, at a time whose clock has every digit shape.
        context.displayYear = 1901, context.displayMonth = 8, context.displayDay = 7;
        context.clockHour = 13, context.clockMinute = 57, context.clockSecond = 48;
    }

    Pixels Shown() const {
        const uint32_t* pixels = painter.Surface().pixels;
        return Pixels(pixels, pixels + FrameWidth * FrameHeight);
    }
    Pixels Frame(Rect area = WholeFrame) {
        painter.Paint(context, area);
        return Shown();
    }

    Win32Host host{GetModuleHandleW(nullptr)};
    AppContext context;
    FramePainter painter;
};

}  // namespace

TEST_F(FramePainterTest, WithEveryPanelHiddenOnlyTheTopAreaIsDrawn) {
    ASSERT_TRUE(painter.Ready());
    context.mainPanelVisible = context.legendPanelVisible = context.hitPanelVisible = 0;
    Pixels frame = Frame();
    int outside = 0;
    for (int y = 0; y < FrameHeight; ++y)
        for (int x = 0; x < FrameWidth; ++x)
            outside += !PointInRect(Rect{0, 0, 220, 120}, Point{x, y}) && frame[y * FrameWidth + x] != 0;
    EXPECT_EQ(outside, 0);

    const SkinImage& glass = *context.topGlass.image;
    for (Point spot : {Point{4, 40}, Point{110, 3}, Point{100, 60}}) {
        SCOPED_TRACE(testing::Message() << spot.x << "," << spot.y);
        ExpectNear(frame[spot.y * FrameWidth + spot.x], PremultipliedPixel(glass, spot.x, spot.y));
    }
}

TEST_F(FramePainterTest, TwoRendersOfTheSameStateGiveTheSameFrame) {
    Pixels first = Frame();  // every text rendered afresh
    EXPECT_EQ(Frame(), first);  // every text from its kept picture
    EXPECT_NE(first[300 * FrameWidth + 250], 0u) << "the legend panel's glass is missing";
    FramePainter another;  // nothing kept yet
    another.Paint(context, WholeFrame);
    EXPECT_EQ(Pixels(another.Surface().pixels, another.Surface().pixels + FrameWidth * FrameHeight), first);
}

// Images and texts kept as pictures (a text as one picture of its five copies) look as
// drawn one by one onto the frame, within the rounding of compositing premultiplied channels.
TEST_F(FramePainterTest, KeptPicturesLookAsDrawingEachCopyStraight) {
    Pixels kept = Frame();
    FramePainter direct;
    {
        FrameSurface& surface = const_cast<FrameSurface&>(direct.Surface());
        GdiplusFonts fonts;
        ImagePictures images;
        TextPictures texts;
        GdiplusCanvas canvas(surface, fonts, images, texts, WholeFrame);
        OneCopyAtATime oneByOne(canvas);
        RenderFrame(context, oneByOne);
    }
    const uint32_t* drawn = direct.Surface().pixels;
    int largest = 0, differing = 0, inked = 0, worst = 0;
    for (int i = 0; i < FrameWidth * FrameHeight; ++i) {
        int difference = 0;
        for (int shift : {24, 16, 8, 0})
            difference = std::max(difference, std::abs(int(kept[i] >> shift & 0xFF) - int(drawn[i] >> shift & 0xFF)));
        largest = std::max(largest, difference);
        if (difference == largest && difference > 0) worst = i;
        differing += difference != 0;
        inked += kept[i] != 0;
    }
    std::printf("kept against one by one: %d of %d drawn pixels differ, by at most %d\n", differing, inked,
                largest);
    EXPECT_LE(largest, 3) << "at (" << worst % FrameWidth << ", " << worst / FrameWidth << ")";
    EXPECT_GT(inked, 100000);
}

// Redrawing only an area, after a change that lies inside it, gives the pixels of the
// whole new frame: text pictures, scaled glass and the turned arrow are cut at the
// area's edges exactly where a whole frame has them.
TEST_F(FramePainterTest, RedrawnAreaGivesTheWholeFramesPixels) {
    struct Case {
        const char* name;
        Rect area;
        void (*change)(AppContext&);
    };
    const Case cases[] = {
        {"the same state through grid, glass and texts", Rect{37, 129, 251, 391}, [](AppContext&) {}},
        {"the clock's next second", Rect{20, 28, 180, 72}, [](AppContext& c) { c.clockSecond = 49; }},
        {"the hovered close button", Rect{188, 10, 208, 27}, [](AppContext& c) { c.closeButton.state = 1; }},
        {"the turned toggle pressed", Rect{190, 58, 211, 79}, [](AppContext& c) { c.hitPanelToggle.state = 2; }},
        {"the hit list's edge under the bottom glass", Rect{0, 330, 320, 455}, [](AppContext&) {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        context.clockSecond = 48;
        context.closeButton.state = 0;
        context.hitPanelToggle.state = 0;
        Frame();
        test.change(context);
        Pixels redrawn = Frame(test.area);
        Pixels whole = Frame();
        Rect box{FrameWidth, FrameHeight, 0, 0};
        for (int y = 0; y < FrameHeight; ++y)
            for (int x = 0; x < FrameWidth; ++x)
                if (redrawn[y * FrameWidth + x] != whole[y * FrameWidth + x]) {
                    box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                               std::max(box.bottom, y + 1)};
                }
        EXPECT_GE(box.left, box.right) << "the redrawn area differs from the whole frame within (" << box.left << ", "
                                       << box.top << ")-(" << box.right << ", " << box.bottom << ")";
    }
}

TEST(TextPicturesTest, KeepNoMoreBytesThanTheirBoundOnceUnused) {
    FrameSurface surface = MakeFrameSurface(nullptr);
    GdiplusFonts fonts;
    TextPictures texts;
    CanvasFont* font = fonts.Get(surface.memoryDc, u"黑体", 35, true);
    ASSERT_NE(font, nullptr);
    size_t largest = 0;
    for (int second = 0; second < 150; ++second) {  // a new clock text every frame
        texts.BeginFrame();
        std::u16string clock = u"12:34:" + std::u16string{char16_t(u'0' + second / 10), char16_t(u'0' + second % 10)};
        clock += std::u16string(static_cast<size_t>(second / 10), u'8');  // ever longer, so ever larger
        TextCopy copies[] = {{0xFF505050, 22.6f, 30.6f}, {0xFFFFFFFF, 22, 30}};
        texts.Draw(*font, clock, copies, PixelTarget{surface.pixels, FrameWidth, FrameHeight}, WholeFrame);
        largest = std::max(largest, texts.Bytes());
    }
    EXPECT_GT(largest, size_t{1} << 20) << "the pictures are too small to test the bound";
    EXPECT_LT(largest, size_t{5} << 20);
    FreeFrameSurface(surface);
}
