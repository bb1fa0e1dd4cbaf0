// The clock drawn from the kept pictures of its characters: the same pixels as its
// whole picture for every second of a day, a tick that redraws only the characters
// that changed, and a new second that allocates nothing once its characters are known.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/kept_frame.h"
#include "platform/cairo/text_runs.h"
#include "tests/cairo/frame_pixels.h"
#include "tests/widget/clock_texts.h"
#include "widget/display_scale.h"
#include "widget/frame.h"

// Every allocation of the program is counted, so that a test can tell that a piece
// of drawing makes none.
namespace {
size_t allocations = 0;
}  // namespace

// Every form whose memory the plain deletes free is replaced, so that the sanitizers'
// own allocator never sees a block it did not hand out (std::stable_sort's buffer is
// a nothrow new's).
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new(size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

constexpr LocalTime Clock{2026, 12, 18, 12, 34, 56};
constexpr double Scales[] = {1, 1.5, 2};

// The pixels of the clock's area, for every second of a day, drawn from the characters'
// pictures or from the whole text's; a digest of each, to hold a day of them.
std::vector<size_t> DrawDay(CairoCanvas& canvas, TextOp clock, cairo_surface_t* surface, Rect area) {
    std::vector<size_t> digests;
    const int stride = cairo_image_surface_get_stride(surface);
    const Rect pixels = ToDevice(area, canvas.Scale());
    for (int second = 0; second < 24 * 3600; ++second) {
        clock.text = TimeText(second);
        PaintFrame(canvas, DrawList{{clock}}, surface, area);
        const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
        digests.push_back(std::hash<std::string_view>{}(
            std::string_view(data + static_cast<size_t>(pixels.top) * stride, static_cast<size_t>(pixels.bottom - pixels.top) * stride)));
        canvas.Forget(clock);
    }
    return digests;
}

TEST(CharacterText, GivesTheWholeTextsPixelsForEverySecondOfADay) {
    const ComposedAgain composedAgain;
    AppContext context;
    ConstructAppContext(context, Clock, 1920);
    for (double scale : Scales) {
        SCOPED_TRACE(scale);
        CairoCanvas canvas(scale);
        const TextOp clock = ClockOp(BuildFrame(context, canvas));
        const Rect area{0, 0, FrameWidth, static_cast<int32_t>(clock.y) + 2 * StyleOf(clock.style).cellHeight};
        cairo_surface_t* surface = CreateFrameSurface(scale);
        ComposeTextsOfCharacters(true);
        const std::vector<size_t> composed = DrawDay(canvas, clock, surface, area);
        ComposeTextsOfCharacters(false);
        const std::vector<size_t> whole = DrawDay(canvas, clock, surface, area);
        ComposeTextsOfCharacters(true);
        size_t differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (composed[i] == whole[i]) continue;
            if (++differing <= 3) ADD_FAILURE() << "differs at " << TimeName(static_cast<int>(i));
        }
        EXPECT_EQ(differing, 0u);
        cairo_surface_destroy(surface);
    }
}

// Ticks through a minute's and an hour's turn: the frame kept and redrawn in its damage
// is the whole frame each second, and a tick that changes one digit damages about that
// digit's width only.
TEST(CharacterText, ATickRedrawsOnlyTheChangedCharacters) {
    for (double scale : Scales) {
        SCOPED_TRACE(scale);
        RedrawnFrame frame(scale, Clock);
        int second = 12 * 3600 + 59 * 60 + 55;
        SetClock(frame.context, second);
        frame.Redraw();
        const Rect clockBounds = frame.kept.canvas->TextBounds(ClockOp(BuildFrame(frame.context, *frame.kept.canvas)));
        for (int tick = 0; tick < 10; ++tick) {
            SetClock(frame.context, ++second);
            SCOPED_TRACE(TimeName(second));
            const Rect damage = frame.Redraw();
            if (second % 10 != 0) {
                EXPECT_LT(damage.right - damage.left, (clockBounds.right - clockBounds.left) / 4);
            }
        }
    }
}

// Once every digit has been drawn at every place of the clock, a second never seen
// before is compared, measured, drawn and forgotten without a single allocation: it is
// laid from the kept pictures, with no run of its own kept, shaped or hashed.
TEST(CharacterText, ANewSecondAllocatesNothingOnceEveryDigitWasDrawnAtItsPlace) {
    for (double scale : Scales) {
        SCOPED_TRACE(scale);
        AppContext context;
        ConstructAppContext(context, Clock, 1920);
        CairoCanvas canvas(scale);
        TextOp clock = ClockOp(BuildFrame(context, canvas));
        const Rect area{0, 0, FrameWidth, static_cast<int32_t>(clock.y) + 2 * StyleOf(clock.style).cellHeight};
        cairo_surface_t* surface = CreateFrameSurface(scale);
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            clock.text = std::u16string{d, d, u':', d, d, u':', d, d};
            PaintFrame(canvas, DrawList{{clock}}, surface, area);
            canvas.Forget(clock);
        }
        TextOp before = clock;
        TextOp after = clock;
        before.text = u"12:34:56";
        after.text = u"12:34:57";
        const DrawList frame{{after}};
        const size_t start = allocations;
        const Rect change = canvas.TextChange(before, after);
        const Rect bounds = canvas.TextBounds(after);
        PaintFrame(canvas, frame, surface, area);
        canvas.Forget(before);
        EXPECT_EQ(allocations - start, 0u);
        // Only the last digit changed.
        EXPECT_FALSE(IsEmpty(change));
        EXPECT_LT(change.right - change.left, (bounds.right - bounds.left) / 4);
        cairo_surface_destroy(surface);
    }
}

}  // namespace
