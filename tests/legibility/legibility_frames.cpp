#include "tests/legibility/legibility_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "widget/app_context.h"
#include "calendar/utf8.h"
#include "holidays/holiday_loader.h"
#include "tests/widget/fakes.h"
#include "widget/frame.h"
#include "widget/input/input.h"
#include "calendar/zero_padded.h"

namespace {

struct Frame {
    std::string name;
    AppContext context;
    std::function<bool(const TextOp&)> wanted;
};

bool EveryText(const TextOp&) { return true; }

// Today is 18 December 2026.
AppContext Showing(uint16_t year, uint16_t month, uint16_t day) {
    AppContext context;
    ConstructAppContext(context, LocalTime{2026, 12, 18, 12, 34, 56}, 1920);
    context.displayYear = year;
    context.displayMonth = month;
    context.displayDay = day;
    return context;
}

std::vector<Frame> Frames(bool withHolidayMarks) {
    std::vector<Frame> frames;
    // 7 August 1901 has seven hits; its month shows every severity colour in five rows,
    // August 1902 in six; 3 August 1901 is of the highest class.
    frames.push_back({"1901-08-07", Showing(1901, 8, 7), EveryText});
    frames.push_back({"1902-08-20", Showing(1902, 8, 20), EveryText});
    frames.push_back({"1901-08-03 selected", Showing(1901, 8, 3), EveryText});
    frames.push_back({"2026-12-05, today ringed", Showing(2026, 12, 5), EveryText});
    Frame tooltip{"tooltip of 1901-08-07", Showing(1901, 8, 7), EveryText};
    tooltip.context.tooltipDay = 7;
    frames.push_back(std::move(tooltip));
    Frame hover{"link hovered", Showing(2026, 12, 18), [](const TextOp& t) { return t.y == 84; }};
    hover.context.linkHover = true;
    frames.push_back(std::move(hover));
    // The menu over a grid of every colour, with its submenu open (a radio dot in it),
    // then lit by the keys on 重置位置, then its About page; the grid's texts under it
    // are not seen.
    FakeHost host;
    Frame menu{"menu and submenu", Showing(1901, 8, 7), EveryText};
    menu.context.reminder = ReminderTime::Evening;
    OpenMenu(menu.context, host, Point{20, 150});
    OnMouseMove(menu.context, host, Point{90, 282});  // on 提醒: the submenu opens, the row is lit
    frames.push_back(menu);
    OnKeyDown(menu.context, host, NavigationKey::escape);
    OnKeyDown(menu.context, host, NavigationKey::down);
    frames.push_back({"menu lit by the keys", menu.context, EveryText});
    menu.context.menu.page = MenuPage::about;
    frames.push_back({"about panel", menu.context, EveryText});
    // February 2026 with its 休 and 班 chips, in both week layouts, the chips over plain
    // and highlighted cells and beside the clock: the marks and every text around them.
    for (const WeekStart start : {WeekStart::Sunday, WeekStart::Monday}) {
        for (const uint16_t day : {14, 17}) {
            if (!withHolidayMarks) break;
            Frame holidays{std::string(start == WeekStart::Monday ? "from Monday" : "from Sunday") +
                               ", holidays, selected 2026-02-" + std::to_string(day),
                           Showing(2026, 2, day), EveryText};
            holidays.context.holidays = LoadHolidays({}).table;
            holidays.context.weekStart = start;
            frames.push_back(std::move(holidays));
        }
    }
    // A day of August 1901 for each severity class, 0 to 7 or more, selected.
    for (uint16_t day : {22, 23, 4, 2, 10, 9, 1, 3}) {
        const std::u16string number = ZeroPadded(day, 2);
        frames.push_back({"selected 1901-08-" + ToUtf8(number), Showing(1901, 8, day), [number](const TextOp& t) {
                              return t.text == number && t.style == TextStyle::plain14 && t.y >= 160;
                          }});
    }
    return frames;
}

// The part of the frame a text belongs to, for the summary.
std::string Group(const TextOp& t) {
    if (t.colour == 0xFF6432FF) return "hit list";
    if (t.x >= 210 && t.y < 300) return "legend";
    if (t.style == TextStyle::plain9) return "day labels";
    if (t.y >= 160) return "day numbers, tooltip";
    if (t.y >= 110) return "month caption, weekdays";
    return "top glass";
}

}  // namespace

void ExpectLegibleFrames(TextMeasure& measure, double scale, bool withHolidayMarks, const FrameDrawer& draw) {
    std::vector<Desktop> desktops;
    for (const Frame& frame : Frames(withHolidayMarks)) {
        const DrawList list = BuildFrame(frame.context, measure);
        if (desktops.empty()) {
            const FrameImage size = draw(DrawList{});
            desktops = TestDesktops(size.width, size.height, scale);
        }
        std::map<std::string, double> worst;
        for (const TextContrast& r : MeasureTexts(list, scale, draw, desktops, frame.wanted)) {
            const std::string key = Group(r.text) + " over " + r.desktop;
            worst[key] = worst.contains(key) ? std::min(worst[key], r.ratio) : r.ratio;
            EXPECT_GE(r.ratio, MarkOf(r.text))
                << frame.name << " at scale " << scale << ": \"" << ToUtf8(r.text.text) << "\" ("
                << StyleOf(r.text.style).cellHeight << " px, #" << std::hex << (r.text.colour & 0xFFFFFF) << std::dec
                << ") at " << r.text.x << "," << r.text.y << " over " << r.desktop << ": " << r.ratio;
        }
        for (const auto& [key, ratio] : worst)
            std::printf("  %s, scale %g: %s %.2f\n", frame.name.c_str(), scale, key.c_str(), ratio);
    }
}

void ExpectConsequencesEndAtOneEdge(TextMeasure& measure, const FrameDrawer& draw) {
    int ends = 0;
    for (const Frame& frame : {Frame{"1901-08-07", Showing(1901, 8, 7), EveryText},
                               Frame{"1902-08-20", Showing(1902, 8, 20), EveryText}}) {
        for (const DrawOp& op : BuildFrame(frame.context, measure).ops) {
            const auto* text = std::get_if<TextOp>(&op);
            if (!text || text->text.rfind(u"--", 0) != 0) continue;
            TextOp alone = *text;
            alone.shadowed = false;
            const FrameImage drawn = draw(DrawList{{alone}});
            int right = -1;
            for (int y = 0; y < drawn.height; ++y)
                for (int x = 0; x < drawn.width; ++x)
                    if ((drawn.argb[static_cast<size_t>(y) * drawn.width + x] >> 24) >= 64) right = std::max(right, x);
            const double scale = drawn.width / static_cast<double>(FrameWidth);
            const double end = (right + 1) / scale;
            EXPECT_NEAR(end, 294 + StyleOf(TextStyle::plain12).cellHeight / 6.0, 2.0)
                << frame.name << ": \"" << ToUtf8(text->text) << "\" ends at " << end;
            ++ends;
        }
    }
    EXPECT_GE(ends, 8);
}

void ExpectHolidayMarksClearTheNumbers(TextMeasure& measure, const FrameDrawer& draw) {
    for (const WeekStart start : {WeekStart::Sunday, WeekStart::Monday}) {
        AppContext context = Showing(2026, 2, 14);
        context.holidays = LoadHolidays({}).table;
        context.weekStart = start;
        DrawList numbers, marks;
        for (const DrawOp& op : BuildFrame(context, measure).ops) {
            if (const auto* text = std::get_if<TextOp>(&op);
                text && text->style == TextStyle::plain14 && text->text.size() == 2 && text->y >= 160) {
                TextOp alone = *text;
                alone.shadowed = false;
                numbers.ops.push_back(alone);
            }
            if (const auto* image = std::get_if<ImageOp>(&op); image && image->image == SkinImageId::holidayChip)
                marks.ops.push_back(*image);
        }
        ASSERT_EQ(numbers.ops.size(), 28u);
        ASSERT_EQ(marks.ops.size(), 11u);
        const FrameImage ink = draw(numbers), chips = draw(marks);
        const double scale = ink.width / static_cast<double>(FrameWidth);
        // The narrowest gap, in device pixels, along a row between a number's ink and a chip.
        int narrowest = ink.width, overlaps = 0;
        for (int y = 0; y < ink.height; ++y) {
            int lastInk = -ink.width, lastChip = -ink.width;
            for (int x = 0; x < ink.width; ++x) {
                const size_t at = static_cast<size_t>(y) * ink.width + x;
                const bool inked = (ink.argb[at] >> 24) > 0, chipped = (chips.argb[at] >> 24) > 0;
                if (inked && chipped) ++overlaps;
                if (inked) {
                    lastInk = x;
                    narrowest = std::min(narrowest, x - lastChip - 1);
                }
                if (chipped) {
                    lastChip = x;
                    narrowest = std::min(narrowest, x - lastInk - 1);
                }
            }
        }
        EXPECT_EQ(overlaps, 0) << "pixels of a number under a mark, "
                               << (start == WeekStart::Monday ? "from Monday" : "from Sunday") << " at scale " << scale;
        std::printf("  holiday marks %s, scale %g: narrowest gap to a number's ink %d px\n",
                    start == WeekStart::Monday ? "from Monday" : "from Sunday", scale, narrowest);
    }
}
