// Whole frames of the widget drawn through GDI+ onto the kept frame surface, and frames
// redrawn only where they changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "widget/app_context.h"
#include "platform/win32/gdiplus_canvas.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/win32_host.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"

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

// Draws every image and every copy of every text straight onto the frame with GDI+, as
// the frame was drawn before images and texts were kept as pictures.
class StraightCanvas final : public Canvas {
public:
    explicit StraightCanvas(GdiplusCanvas& canvas) : canvas_(canvas) {}
    void DrawImage(const ImageOp& op) override { canvas_.DrawImageDirect(op); }
    void DrawText(const TextOp& op) override { canvas_.DrawTextDirect(op); }
    void Fill(const FillOp& op) override { canvas_.Fill(op); }  // drawn straight already
    float TextAdvance(TextStyle style, std::u16string_view text) override { return canvas_.TextAdvance(style, text); }
    Rect TextBounds(const TextOp& op) override { return canvas_.TextBounds(op); }

private:
    GdiplusCanvas& canvas_;
};

using Pixels = std::vector<uint32_t>;

Pixels PixelsOf(const GdiplusCanvas& canvas) {
    const uint32_t* pixels = canvas.Surface().pixels;
    return Pixels(pixels, pixels + FrameWidth * FrameHeight);
}

// The box of the pixels that differ, empty when none does.
Rect Differing(const Pixels& a, const Pixels& b) {
    Rect box{0, 0, 0, 0};
    for (int y = 0; y < FrameHeight; ++y)
        for (int x = 0; x < FrameWidth; ++x)
            if (a[y * FrameWidth + x] != b[y * FrameWidth + x]) box = Union(box, Rect{x, y, x + 1, y + 1});
    return box;
}

class FramePainterTest : public testing::Test {
protected:
    FramePainterTest() {
        ConstructAppContext(context, host.Now(), host.ScreenWidth());
        host.context = &context;
        pictures = LoadSkinPictures(host.instance);
        canvas = std::make_unique<GdiplusCanvas>(pictures);
        // A day with seven rules, at a time whose clock has every digit shape.
        context.displayYear = 1901, context.displayMonth = 8, context.displayDay = 7;
        context.clockHour = 13, context.clockMinute = 57, context.clockSecond = 48;
    }

    Pixels Frame(Rect area = WholeFrame) {
        canvas->Paint(BuildFrame(context, *canvas), area);
        return PixelsOf(*canvas);
    }

    Win32Host host{GetModuleHandleW(nullptr)};
    AppContext context;
    SkinPictures pictures{};
    std::unique_ptr<GdiplusCanvas> canvas;
};

}  // namespace

TEST_F(FramePainterTest, WithEveryPanelHiddenOnlyTheTopAreaIsDrawn) {
    ASSERT_TRUE(canvas->Ready());
    context.mainPanelVisible = context.legendPanelVisible = context.hitPanelVisible = false;
    Pixels frame = Frame();
    int outside = 0;
    for (int y = 0; y < FrameHeight; ++y)
        for (int x = 0; x < FrameWidth; ++x)
            outside += !PointInRect(Rect{0, 0, 220, 120}, Point{x, y}) && frame[y * FrameWidth + x] != 0;
    EXPECT_EQ(outside, 0);

    const DecodedImage& glass = *pictures[static_cast<size_t>(SkinImageId::smallGlass)];
    for (Point spot : {Point{4, 40}, Point{110, 3}, Point{100, 60}}) {
        SCOPED_TRACE(testing::Message() << spot.x << "," << spot.y);
        ExpectNear(frame[spot.y * FrameWidth + spot.x], PremultipliedPixel(glass, spot.x, spot.y));
    }
}

TEST_F(FramePainterTest, TwoRendersOfTheSameStateGiveTheSameFrame) {
    Pixels first = Frame();     // every picture drawn afresh
    EXPECT_EQ(Frame(), first);  // every picture kept
    EXPECT_NE(first[300 * FrameWidth + 250], 0u) << "the legend panel's glass is missing";
}

// Images and texts kept as pictures (a text as one picture of its five copies) look as
// drawn straight onto the frame, within the rounding of compositing premultiplied
// channels in another order.
TEST_F(FramePainterTest, KeptPicturesLookAsDrawingStraight) {
    Pixels kept = Frame();
    GdiplusCanvas direct(pictures);
    direct.BeginPaint(WholeFrame);
    StraightCanvas straight(direct);
    ReplayFrame(BuildFrame(context, direct), straight);
    direct.EndPaint();
    Pixels drawn = PixelsOf(direct);
    int largest = 0, differing = 0, inked = 0, worst = 0;
    for (int i = 0; i < FrameWidth * FrameHeight; ++i) {
        int difference = 0;
        for (int shift : {24, 16, 8, 0})
            difference = std::max(difference, std::abs(int(kept[i] >> shift & 0xFF) - int(drawn[i] >> shift & 0xFF)));
        if (difference > largest) largest = difference, worst = i;
        differing += difference != 0;
        inked += kept[i] != 0;
    }
    std::printf("kept against straight: %d of %d drawn pixels differ, by at most %d\n", differing, inked, largest);
    EXPECT_LE(largest, 3) << "at (" << worst % FrameWidth << ", " << worst / FrameWidth << ")";
    EXPECT_GT(inked, 100000);
}

// The damage between two frames, redrawn over the first, gives the pixels of the whole
// second frame: each changed op's pixels lie within its bounds, and the pictures, the
// scaled glass and the turned arrow are cut at the damage's edges exactly where a
// whole frame has them.
TEST_F(FramePainterTest, RedrawnDamageGivesTheWholeFramesPixels) {
    struct Case {
        const char* name;
        void (*change)(AppContext&);
        bool small;  // the damage is a small part of the frame
    };
    const Case cases[] = {
        {"the clock's next second", [](AppContext& c) { c.clockSecond = 49; }, true},
        {"the clock's next hour", [](AppContext& c) { c.clockHour = 14, c.clockMinute = 0, c.clockSecond = 0; }, true},
        {"the hovered close button", [](AppContext& c) { c.closeButton.state = ButtonState::hover; }, true},
        {"the turned toggle pressed", [](AppContext& c) { c.hitPanelToggle.state = ButtonState::pressed; }, true},
        {"the link caption hovered", [](AppContext& c) { c.linkHover = true; }, true},
        {"another day of the month", [](AppContext& c) { c.displayDay = 21; }, false},
        {"the fast days left out", [](AppContext& c) { c.tenFastDaysOn = false; }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AppContext before = context;
        DrawList shown = BuildFrame(before, *canvas);
        canvas->Paint(shown, WholeFrame);
        AppContext after = before;
        test.change(after);
        DrawList next = BuildFrame(after, *canvas);
        Rect damage = FrameDamage(shown, next, *canvas);
        EXPECT_FALSE(IsEmpty(damage));
        if (test.small) {
            EXPECT_LT((damage.right - damage.left) * (damage.bottom - damage.top), FrameWidth * FrameHeight / 8);
        }
        canvas->Paint(next, damage);
        Pixels redrawn = PixelsOf(*canvas);

        GdiplusCanvas whole(pictures);
        whole.Paint(next, WholeFrame);
        Rect wrong = Differing(redrawn, PixelsOf(whole));
        EXPECT_TRUE(IsEmpty(wrong)) << "differs within (" << wrong.left << ", " << wrong.top << ")-(" << wrong.right
                                    << ", " << wrong.bottom << ")";
    }
}

TEST_F(FramePainterTest, AnyAreaRedrawnGivesTheSameFrame) {
    Pixels whole = Frame();
    // Through the grid, the glass edges, texts and the turned arrow; the hit list under
    // the bottom glass; a single pixel.
    for (Rect area : {Rect{37, 129, 251, 391}, Rect{190, 58, 211, 79}, Rect{0, 330, 320, 455}, Rect{50, 50, 51, 51}}) {
        SCOPED_TRACE(testing::Message() << area.left << "," << area.top << "-" << area.right << "," << area.bottom);
        Rect wrong = Differing(Frame(area), whole);
        EXPECT_TRUE(IsEmpty(wrong)) << "differs within (" << wrong.left << ", " << wrong.top << ")-(" << wrong.right
                                    << ", " << wrong.bottom << ")";
    }
}

TEST(TextPicturesTest, KeepNoMoreBytesThanTheirBoundOnceUnused) {
    FrameSurface surface = MakeFrameSurface(nullptr);
    CanvasFont font;
    MakeCanvasFont(font, surface.memoryDc, u"黑体", 35, true);
    ASSERT_NE(font.font, nullptr);
    TextPictures texts;
    size_t largest = 0;
    for (int second = 0; second < 150; ++second) {  // a new clock text every frame
        texts.BeginFrame();
        std::u16string clock = u"12:34:" + std::u16string{char16_t(u'0' + second / 10), char16_t(u'0' + second % 10)};
        clock += std::u16string(static_cast<size_t>(second / 10), u'8');  // ever longer, so ever larger
        TextCopy copies[] = {{0xFF505050, 22.6f, 30.6f}, {0xFFFFFFFF, 22, 30}};
        texts.Draw(font, clock, copies, PixelTarget{surface.pixels, FrameWidth, FrameHeight}, Rect{0, 0, 330, 455});
        largest = std::max(largest, texts.Bytes());
    }
    EXPECT_GT(largest, size_t{1} << 20) << "the pictures are too small to test the bound";
    EXPECT_LT(largest, size_t{5} << 20);
    FreeFrameSurface(surface);
}
