// The styles' texts come out in a face that has Chinese glyphs, whether or not the
// system has 黑体: a missing glyph is the same box for every character, so 一 and 量
// would ink alike. The ink of a lunar line is printed for chinese_faces_test.sh, which
// compares it between a prefix that maps 黑体 and one that does not.
#include <gtest/gtest.h>

#include <cstdio>

#include "calendar/utf8.h"
#include "platform/win32/frame_surface.h"
#include "platform/win32/gdiplus_text.h"

using namespace Gdiplus::DllExports;

namespace {

// The pixels the text touches, drawn alone in white.
int InkOf(const CanvasFont& font, std::u16string_view text) {
    FrameSurface surface = MakeFrameSurface(nullptr, 200, 40);
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(surface.memoryDc, &graphics);
    GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHintAntiAlias);
    DrawTextAt(graphics, font, text, 0xFFFFFFFF, 2, 2);
    GdipFlush(graphics, Gdiplus::FlushIntentionSync);
    GdipDeleteGraphics(graphics);
    GdiFlush();
    int ink = 0;
    for (int i = 0; i < surface.width * surface.height; ++i) ink += (surface.pixels[i] >> 24) != 0;
    FreeFrameSurface(surface);
    return ink;
}

TEST(ChineseText, DrawnInAFaceWithItsGlyphs) {
    FrameSurface screen = MakeFrameSurface(nullptr, 1, 1);
    const StyleFonts fonts(screen.memoryDc, 1);
    const std::u16string face = ChineseFaceFor(screen.memoryDc, u"黑体");
    FreeFrameSurface(screen);
    const CanvasFont* font = fonts.Of(TextStyle::plain14);
    ASSERT_NE(font, nullptr);
    const int one = InkOf(*font, u"一");
    const int many = InkOf(*font, u"量");
    EXPECT_GT(one, 0);
    EXPECT_GT(many, 3 * one) << "一 " << one << ", 量 " << many << ": boxes, not glyphs";
    std::printf("face %s\n", ToUtf8(face).c_str());
    std::printf("ink of the lunar line: %d\n", InkOf(*font, u"辛丑牛年 六月小 丁巳日"));
}

}  // namespace
