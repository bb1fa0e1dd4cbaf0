// Every text of the widget reads over a black, a white and a blue desktop: WCAG
// contrast of at least 4.5:1 below 14 pixels and 3:1 from 14 pixels up, against the
// glass behind the glyphs or the text's own shadow, whichever is better. The frames
// show every severity colour on the grid in both grid layouts, the selected day in
// each colour, a seven-hit list and the legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "calendar/utf8.h"
#include "holidays/holiday_loader.h"
#include "platform/cairo/headless_render.h"
#include "tests/cairo/legibility.h"
#include "ui/input/input.h"
#include "ui/menu_layout.h"
#include "ui/text_format.h"

namespace {

const std::vector<Desktop> Desktops = {{"black", 0x000000}, {"white", 0xFFFFFF}, {"blue", 0x3A6EA5}};

constexpr Argb HitListColour = 0xFF6432FF;

// Texts that no skin can bring to the mark, with the floor that this skin holds them
// to instead, so that they cannot slip back:
// - a black day number: the red, blue and purple numbers and the festival labels need
//   glass too dark for black to stand out, so black is outlined by its own dark-grey
//   shadow alone (at most about 2.6:1);
// - the hit list is drawn before any glass under it, straight onto the desktop, and
//   the bottom glass over it can only wash it out: #6432FF against black reaches
//   3.4:1 at best, and against #3a6ea5, of almost the same luminance, 1.2:1;
// - the link caption's hover red lies on the same clear glass, since the top glass
//   is the bottom glass's image;
// - the red legend line: 13-pixel anti-aliased strokes never reach full red, so it
//   stays below 4.5:1 even on black.
double Floor(const TextOp& t, const char* desktop) {
    const std::string_view over = desktop;
    if ((t.colour & 0xFFFFFF) == 0) return 1.9;
    if (t.colour == HitListColour) return over == "white" ? 4.5 : over == "black" ? 3.0 : 1.15;
    if (t.y == 84 && t.colour == 0xFFFF0000) return over == "white" ? 4.2 : over == "black" ? 3.4 : 1.05;
    if (t.x >= 210 && t.colour == 0xFFFF0000) return 4.2;
    return SizeOf(t) < 14 ? 4.5 : 3.0;
}

// The part of the frame a text belongs to, for the summary.
std::string Group(const TextOp& t) {
    if (t.x >= 210) return "legend";
    if (t.style == TextStyle::plain12) return "hit list";
    if (t.style == TextStyle::plain9) return "day labels";
    if (t.y >= 160) return "day numbers";
    if (t.y >= 110) return "month caption, weekdays";
    return "top area";
}

// Checks every measured text and prints the worst ratio of each group and desktop.
void ExpectLegible(const char* frame, const std::vector<TextContrast>& results) {
    std::map<std::string, double> worst;
    for (const TextContrast& r : results) {
        const std::string key = Group(r.text) + " over " + r.desktop;
        worst[key] = worst.contains(key) ? std::min(worst[key], r.Best()) : r.Best();
        EXPECT_GE(r.Best(), Floor(r.text, r.desktop))
            << frame << ": \"" << ToUtf8(r.text.text) << "\" (" << SizeOf(r.text) << " px, #" << std::hex
            << (r.text.colour & 0xFFFFFF) << std::dec << ") at " << r.text.x << "," << r.text.y << " over "
            << r.desktop << ": " << r.behind << " against the glass, " << r.shadow << " against its shadow";
    }
    for (const auto& [key, ratio] : worst) std::printf("  %s: %s %.2f\n", frame, key.c_str(), ratio);
}

AppContext FrameOn(uint16_t year, uint16_t month, uint16_t day, HeadlessHost& host) {
    AppContext context;
    ConstructAppContext(context, host);
    context.displayYear = year;
    context.displayMonth = month;
    context.displayDay = day;
    return context;
}

TEST(Legibility, EveryTextOfTheGridLegendAndHitList) {
    // 7 August 1901 has seven hits; its month shows every severity colour in five
    // rows, August 1902 in six.
    HeadlessHost host(LocalTime{2026, 12, 18, 12, 34, 56});
    struct Case {
        const char* name;
        uint16_t year, month, day;
    };
    for (Case c : {Case{"1901-08-07", 1901, 8, 7}, Case{"1902-08-20", 1902, 8, 20}}) {
        AppContext context = FrameOn(c.year, c.month, c.day, host);
        ExpectLegible(c.name, MeasureTexts(context, Desktops, [](const TextOp&) { return true; }));
    }
}

TEST(Legibility, TheSelectedDayInEachColourThroughTheHighlight) {
    // A day of August 1901 for each severity class, 0 to 7 or more.
    constexpr uint16_t DayOfClass[8] = {22, 23, 4, 2, 10, 9, 1, 3};
    HeadlessHost host(LocalTime{2026, 12, 18, 12, 34, 56});
    for (uint16_t day : DayOfClass) {
        AppContext context = FrameOn(1901, 8, day, host);
        const std::u16string number = ZeroPadded(day, 2);
        const std::string name = "selected 1901-08-" + ToUtf8(number);
        ExpectLegible(name.c_str(), MeasureTexts(context, Desktops, [&](const TextOp& t) {
                          return t.text == number && t.style == TextStyle::plain14 && t.y >= 160;
                      }));
    }
}

TEST(Legibility, TheLinkCaptionInItsHoverColour) {
    HeadlessHost host(LocalTime{2026, 12, 18, 12, 34, 56});
    AppContext context = FrameOn(2026, 12, 18, host);
    context.linkHover = true;
    ExpectLegible("link hover", MeasureTexts(context, Desktops, [](const TextOp& t) { return t.y == 84; }));
}

TEST(Legibility, TheMenuItsSubmenuAndTheAboutPanel) {
    HeadlessHost host(LocalTime{2026, 12, 18, 12, 34, 56});
    AppContext context = FrameOn(1901, 8, 7, host);  // a grid of every colour under the menu
    context.reminder = ReminderTime::Evening;        // a radio dot in the submenu
    OpenMenu(context, host, Point{20, 150});
    OnMouseMove(context, host, Point{90, 282});  // on 提醒: the submenu opens, the row is lit
    ASSERT_TRUE(context.menu.submenuOpen);
    // The menu's own texts: its labels, the check and the dot; the grid's under it are hidden.
    std::vector<std::u16string> own = {u"√", u"●"};
    for (const MenuList& list : {MainMenuOf(context), ReminderMenuOf(context)})
        for (const MenuItem& item : list.items) own.push_back(item.label);
    for (const std::u16string& line : AboutLines(context)) own.push_back(line);
    auto isOwn = [&](const TextOp& t) { return std::find(own.begin(), own.end(), t.text) != own.end(); };

    std::vector<TextContrast> results = MeasureTexts(context, Desktops, isOwn);
    OnKeyDown(context, host, NavigationKey::escape);
    OnKeyDown(context, host, NavigationKey::down);  // 重置位置, lit by the keys
    for (const TextContrast& r : MeasureTexts(context, Desktops, isOwn)) results.push_back(r);
    context.menu.page = MenuPage::about;
    for (const TextContrast& r : MeasureTexts(context, Desktops, isOwn)) results.push_back(r);
    ASSERT_GE(results.size(), 3 * 25u);
    double worst = 21;
    for (const TextContrast& r : results) {
        worst = std::min(worst, r.Best());
        EXPECT_GE(r.Best(), SizeOf(r.text) < 14 ? 4.5 : 3.0)
            << "\"" << ToUtf8(r.text.text) << "\" at " << r.text.x << "," << r.text.y << " over " << r.desktop << ": "
            << r.behind << " against the panel";
    }
    std::printf("  menu: worst %.2f\n", worst);
}

// The 休 and 班 chips of February 2026 in both week layouts, over the plain and the
// highlighted cells and beside the clock.
TEST(Legibility, TheHolidayMarks) {
    HeadlessHost host(LocalTime{2026, 12, 18, 12, 34, 56});
    for (const WeekStart start : {WeekStart::Sunday, WeekStart::Monday}) {
        for (const uint16_t day : {14, 17}) {
            AppContext context = FrameOn(2026, 2, day, host);
            context.holidays = LoadHolidays({}).table;
            context.weekStart = start;
            const std::string name = std::string(start == WeekStart::Monday ? "from Monday" : "from Sunday") +
                                     ", selected 2026-02-" + std::to_string(day);
            const std::vector<TextContrast> marks = MeasureTexts(
                context, Desktops, [](const TextOp& t) { return t.text == u"休" || t.text == u"班"; });
            EXPECT_EQ(marks.size(), 12 * Desktops.size());  // eleven days and the today panel's
            ExpectLegible(name.c_str(), marks);
        }
    }
}

}  // namespace
