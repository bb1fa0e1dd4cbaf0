// Texts laid from the kept pictures of their characters on GDI+: the same pixels as the
// whole text's picture (the clock for every second of a day, and whole frames of the
// almanac), and a tick that redraws only the characters that changed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/gdiplus_canvas.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/win32_host.h"
#include "tests/widget/clock_texts.h"
#include "widget/app_context.h"
#include "widget/display_scale.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"

namespace {

constexpr double Scales[] = {1, 1.5, 2};

using Pixels = std::vector<uint32_t>;

Pixels PixelsOf(const GdiplusCanvas& canvas, Rect area = WholeFrame) {
    const FrameSurface& surface = canvas.Surface();
    const Rect pixels = Intersection(ToDevice(area, canvas.Scale()), Rect{0, 0, surface.width, surface.height});
    Pixels out;
    for (int32_t y = pixels.top; y < pixels.bottom; ++y)
        out.insert(out.end(), surface.pixels + y * surface.width + pixels.left,
                   surface.pixels + y * surface.width + pixels.right);
    return out;
}

class CharacterTextTest : public testing::Test {
protected:
    CharacterTextTest() {
        ConstructAppContext(context, host.Now(), host.ScreenWidth());
        context.displayYear = 1901, context.displayMonth = 8, context.displayDay = 7;  // seven hits
    }
    const SkinPictures& Pictures(double scale) {
        const int set = SkinSetFor(scale);
        if (!sets[set][0]) sets[set] = LoadSkinPictures(host.instance, set);
        return sets[set];
    }

    Win32Host host{GetModuleHandleW(nullptr)};
    AppContext context;
    std::array<SkinPictures, SkinSetCount> sets{};
};

}  // namespace

// Both ways for every second of a day, at each scale.
TEST_F(CharacterTextTest, TheClockGivesTheWholeTextsPixelsForEverySecondOfADay) {
    for (double scale : Scales) {
        SCOPED_TRACE(scale);
        GdiplusCanvas composed(Pictures(scale), scale);
        GdiplusCanvas whole(Pictures(scale), scale);
        whole.ComposeCharacters(false);
        const TextOp first = ClockOp(BuildFrame(context, composed));
        const Rect area{0, 0, FrameWidth, static_cast<int32_t>(first.y) + 2 * StyleOf(first.style).cellHeight};
        int differing = 0, laidApart = 0;
        for (int second = 0; second < 24 * 3600; ++second) {
            TextOp clock = first;
            clock.text = TimeText(second);
            const DrawList frame{{clock}};
            composed.Paint(frame, area);
            whole.Paint(frame, area);
            laidApart += composed.LaidFromCharacters(clock);
            if (PixelsOf(composed, area) != PixelsOf(whole, area) && ++differing <= 3)
                ADD_FAILURE() << "differs at " << TimeName(second);
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(laidApart, 24 * 3600) << "the clock's characters' ink meets: compared with itself";
    }
}

// Whole frames of the almanac (months, days with hits, the hovered states) drawn with
// their texts laid from characters are the frames of whole texts, pixel for pixel.
TEST_F(CharacterTextTest, FramesAreThoseOfWholeTexts) {
    for (double scale : Scales) {
        SCOPED_TRACE(scale);
        GdiplusCanvas composed(Pictures(scale), scale);
        GdiplusCanvas whole(Pictures(scale), scale);
        whole.ComposeCharacters(false);
        for (int month = 0; month < 14; ++month) {
            AppContext state = context;
            state.displayYear = static_cast<uint16_t>(1901 + month * 9);
            state.displayMonth = static_cast<uint16_t>(month % 12 + 1);
            state.displayDay = static_cast<uint16_t>(1 + month * 2);
            state.linkHover = month % 2 == 1;
            SCOPED_TRACE(testing::Message() << state.displayYear << "-" << state.displayMonth << "-" << state.displayDay);
            composed.Paint(BuildFrame(state, composed), WholeFrame);
            whole.Paint(BuildFrame(state, whole), WholeFrame);
            EXPECT_TRUE(PixelsOf(composed) == PixelsOf(whole));
        }
    }
}

// Ticks through a minute's and an hour's turn: the frame redrawn in its damage is the
// whole frame each second, and a tick that changes one digit damages about that digit's
// width only.
TEST_F(CharacterTextTest, ATickRedrawsOnlyTheChangedCharacters) {
    for (double scale : Scales) {
        SCOPED_TRACE(scale);
        GdiplusCanvas kept(Pictures(scale), scale);
        int second = 12 * 3600 + 59 * 60 + 55;
        SetClock(context, second);
        DrawList shown = BuildFrame(context, kept);
        kept.Paint(shown, WholeFrame);
        const Rect clockBounds = kept.TextBounds(ClockOp(shown));
        for (int tick = 0; tick < 10; ++tick) {
            SetClock(context, ++second);
            SCOPED_TRACE(TimeName(second));
            DrawList next = BuildFrame(context, kept);
            const Rect damage = FrameDamage(shown, next, kept);
            if (second % 10 != 0) {
                EXPECT_LT(damage.right - damage.left, (clockBounds.right - clockBounds.left) / 4);
            }
            kept.Paint(next, damage);
            GdiplusCanvas whole(Pictures(scale), scale);
            whole.Paint(next, WholeFrame);
            EXPECT_TRUE(PixelsOf(kept) == PixelsOf(whole));
            shown = std::move(next);
        }
    }
}
