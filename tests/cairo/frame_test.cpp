// Whole frames on the Cairo backend, probed at a few pixels: which layers show,
// the highlight of the selected day, the clock's text, and that a frame depends on
// the state alone.
#include <gtest/gtest.h>

#include <span>
#include <utility>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/text_runs.h"
#include "tests/cairo/frame_pixels.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"
#include "widget/input/input.h"

namespace {

enum class Layer { top, main, legend, hits, none };

struct PanelProbe {
    const char* what;
    int x, y;
    Layer layer;  // the only layer that covers the point
};

constexpr PanelProbe PanelProbes[] = {
    {"top glass", 100, 5, Layer::top},
    {"main glass", 100, 200, Layer::main},
    {"tall glass", 270, 200, Layer::legend},
    {"bottom glass", 100, 420, Layer::hits},
    {"bottom glass near the frame's last row", 200, 452, Layer::hits},
    {"above the tall glass", 325, 2, Layer::none},
    {"right of the 320-wide bottom glass", 321, 400, Layer::none},
};

struct Panels {
    bool main, legend, hits;
};

bool Shown(Layer layer, Panels panels) {
    switch (layer) {
    case Layer::top: return true;
    case Layer::main: return panels.main;
    case Layer::legend: return panels.legend;
    case Layer::hits: return panels.hits;
    case Layer::none: return false;
    }
    return false;
}

TEST(Frame, ShowsGlassOnlyWhereAShownPanelLies) {
    // Each flag on its own, as the frame tests them (even the main panel hidden with
    // the others shown).
    for (Panels panels : {Panels{true, true, true}, Panels{false, false, false}, Panels{true, false, false},
                          Panels{false, true, true}}) {
        FramePixels frame = RenderWidget([&](AppContext& c) {
            c.mainPanelVisible = panels.main;
            c.legendPanelVisible = panels.legend;
            c.hitPanelVisible = panels.hits;
        });
        for (const PanelProbe& probe : PanelProbes) {
            SCOPED_TRACE(testing::Message() << probe.what << ", panels " << panels.main << panels.legend
                                            << panels.hits);
            if (Shown(probe.layer, panels)) {
                EXPECT_GT(frame.At(probe.x, probe.y).a, 20);  // the clear glass too
            } else {
                EXPECT_EQ(frame.At(probe.x, probe.y).a, 0);
            }
        }
    }
}

TEST(Frame, HighlightsTheSelectedDayOnly) {
    // 18 December 2026: row 2, column 5 of a five-row month, anchor (156, 230); the
    // highlight square covers (150, 228)-(182, 260). (150, 244) lies on its lit rim,
    // clear of the day's number and label; with the 17th displayed, today's warm ring
    // lies there instead.
    FramePixels selected = RenderWidget();
    FramePixels other = RenderWidget([](AppContext& c) { c.displayDay = 17; });
    Pixel lit = selected.At(150, 244);
    Pixel plain = other.At(150, 244);
    EXPECT_GT(lit.b, plain.b + 40);
    EXPECT_GT(lit.b, lit.r + 40);
    // 31 March moved to February: no cell has that day, so the grid looks as it
    // does with no highlight picture at all.
    FramePixels february = RenderWidget([](AppContext& c) {
        c.displayMonth = 2;
        c.displayDay = 31;
    });
    FramePixels unlit = RenderWidget(
        [](AppContext& c) {
            c.displayMonth = 2;
            c.displayDay = 1;
        },
        [](DrawList& frame) {
            std::erase_if(frame.ops, [](const DrawOp& op) {
                const auto* image = std::get_if<ImageOp>(&op);
                return image && image->image == SkinImageId::dayHighlight;
            });
        });
    FramePixels firstLit = RenderWidget([](AppContext& c) {
        c.displayMonth = 2;
        c.displayDay = 1;
    });
    auto gridDiffers = [](const FramePixels& a, const FramePixels& b) {
        for (int y = 160; y < 340; ++y) {
            for (int x = 0; x < 210; ++x) {
                if (a.argb[y * a.width + x] != b.argb[y * b.width + x]) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(gridDiffers(february, unlit));
    EXPECT_TRUE(gridDiffers(firstLit, unlit));
}

TEST(Frame, DrawsTheClockInItsColour) {
    // 12:34:56 at (22, 30), 35 pixels high, 0xFFA8E8F8: many opaque pixels of that
    // colour in the clock's box, and another time changes the picture.
    auto clockPixels = [](const FramePixels& frame) {
        int count = 0;
        for (int y = 30; y < 66; ++y) {
            for (int x = 22; x < 190; ++x) {
                Pixel p = frame.At(x, y);
                if (p.a == 255 && p.r > 150 && p.g > 210 && p.b > 230) ++count;
            }
        }
        return count;
    };
    FramePixels noon = RenderWidget();
    EXPECT_GT(clockPixels(noon), 300);
    FramePixels midnight = RenderWidget([](AppContext& c) { c.clockHour = c.clockMinute = c.clockSecond = 0; });
    EXPECT_NE(noon, midnight);
    EXPECT_GT(clockPixels(midnight), 300);
}

TEST(Frame, DependsOnTheStateAlone) {
    // Kept text pictures must not leak from one state into another: A, B, then A again.
    FramePixels first = RenderWidget();
    FramePixels changed = RenderWidget([](AppContext& c) {
        c.displayMonth = 2;
        c.closeButton.state = ButtonState::pressed;
        c.linkHover = true;
    });
    FramePixels again = RenderWidget();
    EXPECT_NE(first, changed);
    EXPECT_EQ(first, again);
}

struct Step {
    const char* what;
    void (*change)(AppContext&);
    bool clockOnly = false;  // a tick that changed only the clock, put into the frame kept
};

// Each step's frame redrawn where it differs from the one before gives the whole frame,
// pixel for pixel, and changes no pixel outside its parts.
void ExpectRedrawsGiveWholeFrames(double scale, std::span<const Step> steps) {
    SCOPED_TRACE(scale);
    RedrawnFrame frame(scale, LocalTime{2026, 12, 18, 12, 34, 56});
    frame.Redraw();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(frame.context);
        EXPECT_FALSE(IsEmpty(frame.Redraw(step.clockOnly)));
    }
}

// The window redraws only the damage between the frame shown and the next one; a tick that
// changed only the clock puts the new time into the frame kept, under the menu too.
TEST(Frame, RedrawingTheDamageGivesTheWholeNextFrame) {
    const Step steps[] = {
        {"a clock tick", [](AppContext& c) { c.clockSecond = 57; }},
        {"a clock frame's tick", [](AppContext& c) { c.clockSecond = 58; }, true},
        {"the minute turns", [](AppContext& c) { c.clockMinute = 35, c.clockSecond = 0; }},
        {"the hour turns, in a clock frame", [](AppContext& c) { c.clockHour = 13, c.clockMinute = 0; }, true},
        {"a hover", [](AppContext& c) { c.closeButton.state = ButtonState::hover; }},
        {"the turned toggle pressed", [](AppContext& c) { c.hitPanelToggle.state = ButtonState::pressed; }},
        {"the next link, red", [](AppContext& c) { c.linkIndex = 1, c.linkHover = true; }},
        {"another day", [](AppContext& c) { c.displayDay = 3; }},
        {"the clock back where it was", [](AppContext& c) { c.clockHour = 12, c.clockMinute = 34, c.clockSecond = 56; }},
        {"the menu over the clock", [](AppContext& c) { ShowMenu(c, Point{60, 30}, false); }},
        {"a clock frame's tick under the menu", [](AppContext& c) { c.clockSecond = 59; }, true},
        {"the legend hidden", [](AppContext& c) { c.legendPanelVisible = false; }},
    };
    ExpectRedrawsGiveWholeFrames(1, steps);
    ExpectRedrawsGiveWholeFrames(2, steps);
}

// At a scale between whole ones, the clock's pixels and what lies under them fall on
// pixels that the units do not: the clock frames still give the whole frame.
TEST(Frame, ClockFramesGiveTheWholeFrameAtEveryScale) {
    const Step ticks[] = {
        {"a second", [](AppContext& c) { c.clockSecond = 57; }, true},
        {"the minute turns", [](AppContext& c) { c.clockMinute = 35, c.clockSecond = 0; }, true},
        {"the hour turns", [](AppContext& c) { c.clockHour = 13, c.clockMinute = 0; }, true},
        {"the day's last second", [](AppContext& c) { c.clockHour = 23, c.clockMinute = 59, c.clockSecond = 59; }, true},
    };
    for (const double scale : {1.25, 1.5, 3.0}) ExpectRedrawsGiveWholeFrames(scale, ticks);
}

// A clock frame copies the cells of the digits that changed, each made once and kept
// while what lies under the clock stays. A minute and more of seconds, the link line
// turning every fifth in a whole frame, another day chosen and the menu opened over
// the clock and closed on the way, gives the whole frame at every second; so it does
// with texts drawn from whole pictures, where there are no cells and the text is laid.
TEST(Frame, EverySecondOfAMinuteGivesTheWholeFrame) {
    const ComposedAgain composedAgain;
    for (const auto& [scale, composed] : {std::pair{1.0, true}, std::pair{1.5, true}, std::pair{2.0, true},
                                          std::pair{1.0, false}, std::pair{2.0, false}}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << (composed ? "" : ", texts whole"));
        ComposeTextsOfCharacters(composed);
        RedrawnFrame frame(scale, LocalTime{2026, 12, 18, 12, 34, 50});
        AppContext& context = frame.context;
        frame.Redraw();
        for (int tick = 1; tick <= 75; ++tick) {
            SCOPED_TRACE(tick);
            const int second = 50 + tick;
            context.clockMinute = static_cast<uint16_t>(34 + second / 60);
            context.clockSecond = static_cast<uint16_t>(second % 60);
            const bool clockOnly = tick % 5 != 0;
            if (!clockOnly && !context.links.empty())
                context.linkIndex = (context.linkIndex + 1) % static_cast<int32_t>(context.links.size());
            if (tick == 20) context.displayDay = 3;
            if (tick == 40) ShowMenu(context, Point{60, 30}, false);
            if (tick == 50) context.menu = MenuState{};
            frame.Redraw(clockOnly && tick != 40 && tick != 50);
            if (HasFailure()) return;  // the first second that differs is enough
        }
    }
}

}  // namespace
