/*
 * Works out the rectangles of the menu's panels and rows from the context alone. Nothing is
 * stored: each call builds the items, measures their height, picks a place inside the frame and
 * lays the rows from there. The submenu and the covered area start from the main list's finished
 * layout, so they follow it wherever it was moved to fit. Drawing and hit tests agree as long as
 * the menu state and settings do not change between them.
 */
#include "widget/menu_layout.h"

#include <algorithm>

#include "widget/app_context.h"
#include "calendar/zero_padded.h"

namespace {

constexpr int32_t MainWidth = 150;
constexpr int32_t SubWidth = 140;
constexpr int32_t AboutWidth = 200;
constexpr int32_t Padding = MenuPadding;
constexpr int32_t LineGap = 7;    // a separator's height between two rows
constexpr int32_t Margin = 2;     // kept free between a panel and the frame's edges

// The rows of the items from the panel's top left.
MenuList Laid(std::vector<MenuItem> items, int32_t left, int32_t top, int32_t width) {
    MenuList list;
    list.items = std::move(items);
    int32_t y = top + Padding;
    for (const MenuItem& item : list.items) {
        // The gap belongs to no row, so RowAt finds nothing on a separator.
        if (item.lineAbove) y += LineGap;
        // One row is added for each item, so the same index serves both vectors; ReminderMenuOf
        // and the drawing rely on that.
        list.rows.push_back(Rect{left, y, left + width, y + MenuRowHeight});
        y += MenuRowHeight;
    }
    list.panel = Rect{left, top, left + width, y + Padding};
    return list;
}

// Must add up to the panel height that Laid produces, since the place is chosen from it
// beforehand. The main list has 9 rows and 3 separators: 8 + 9 * 22 + 3 * 7 = 227.
int32_t HeightOf(const std::vector<MenuItem>& items) {
    int32_t height = 2 * Padding;
    for (const MenuItem& item : items) height += MenuRowHeight + (item.lineAbove ? LineGap : 0);
    return height;
}

int32_t Clamped(int32_t v, int32_t size, int32_t frameSize) {
    // The inner max keeps the upper bound from falling below Margin, which std::clamp does not
    // allow. A panel too large for the frame then starts at Margin and runs over the far edge.
    return std::clamp(v, Margin, std::max(Margin, frameSize - Margin - size));
}

// A panel of the size opened at the point: below and right of it, else above it.
Point PlaceAt(Point at, int32_t width, int32_t height) {
    int32_t top = at.y;
    // Above means that the panel's bottom edge meets the point: a height of 227 opened at y 300
    // starts at 73. If there is no room above either, the clamp shifts the panel over the point.
    if (top + height > FrameHeight - Margin) top = at.y - height;
    return Point{Clamped(at.x, width, FrameWidth), Clamped(top, height, FrameHeight)};
}

std::u16string TimeText(TimeOfDay time) {
    return ZeroPadded(time.hour, 2) + u":" + ZeroPadded(time.minute, 2);
}

// When it reminds, then from which severity class on: 一级及以上 to 六级及以上, and 顶级.
std::vector<MenuItem> ReminderItems(const AppContext& context) {
    // Indexed by the severity class itself; classes start at 1, so entry 0 is never read.
    constexpr const char16_t* ClassWords[8] = {u"", u"一级", u"二级", u"三级", u"四级", u"五级", u"六级", u"顶级"};
    const ReminderTime time = context.reminder;
    std::vector<MenuItem> items = {
        {MenuCommand::reminderOff, u"关闭", MenuMark::radio, time == ReminderTime::Off},
        {MenuCommand::reminderEvening, u"前一晚 " + TimeText(context.reminderEvening), MenuMark::radio,
         time == ReminderTime::Evening},
        {MenuCommand::reminderMorning, u"当天早上 " + TimeText(context.reminderMorning), MenuMark::radio,
         time == ReminderTime::Morning},
    };
    // A second radio group, marked from reminderClass whatever the chosen time is. Class 1 carries
    // the separator from the times, and class 7, the last, goes without the "and above" suffix.
    for (int severity = 1; severity <= 7; ++severity) {
        std::u16string label = ClassWords[severity];
        if (severity < 7) label += u"及以上";
        items.push_back({MenuCommand::reminderClass, std::move(label), MenuMark::radio,
                         context.reminderClass == severity, severity == 1, severity});
    }
    return items;
}

// The marks follow the current settings, except the login item, which shows the reading taken when
// the menu opened.
std::vector<MenuItem> MainItems(const AppContext& context) {
    return {
        {MenuCommand::tenFastDays, u"十斋日", MenuMark::check, context.tenFastDaysOn},
        {MenuCommand::holidays, u"休/班", MenuMark::check, context.holidaysOn},
        {MenuCommand::weekStart, u"一周从周一开始", MenuMark::check, context.weekStart == WeekStart::Monday},
        {MenuCommand::labels, u"通用日名", MenuMark::check, context.labels == DayLabels::Common},
        {MenuCommand::startAtLogin, u"开机启动", MenuMark::check, context.menu.startsAtLogin, true},
        {MenuCommand::reminders, u"提醒", MenuMark::submenu},
        {MenuCommand::resetPlace, u"重置位置", MenuMark::none, false, true},
        {MenuCommand::about, u"关于 Veshtar"},
        {MenuCommand::quit, u"退出", MenuMark::none, false, true},
    };
}

}  // namespace

MenuList MainMenuOf(const AppContext& context) {
    std::vector<MenuItem> items = MainItems(context);
    const Point place = PlaceAt(context.menu.at, MainWidth, HeightOf(items));
    return Laid(std::move(items), place.x, place.y, MainWidth);
}

MenuList ReminderMenuOf(const AppContext& context) {
    const MenuList main = MainMenuOf(context);
    // Found by its command, so the main items can be reordered without touching this.
    const auto opener = std::find_if(main.items.begin(), main.items.end(),
                                     [](const MenuItem& item) { return item.command == MenuCommand::reminders; });
    if (opener == main.items.end()) return {};
    const Rect& row = main.rows[opener - main.items.begin()];
    std::vector<MenuItem> items = ReminderItems(context);
    const int32_t height = HeightOf(items);
    // Right of the list, else left of it; where neither side has room, over the edge of
    // the side with more.
    int32_t left = main.panel.right - 2;
    // Both sides are tried with the submenu overlapping the main list by 2 units, which leaves no
    // gap for the pointer to cross.
    const bool fitsRight = left + SubWidth <= FrameWidth - Margin;
    const bool fitsLeft = main.panel.left - SubWidth + 2 >= Margin;
    const bool moreRoomLeft = main.panel.left - Margin > FrameWidth - Margin - main.panel.right;
    // The right side stays the choice when neither side fits and the left has no more room; the
    // clamp below then pulls the submenu back over the main list.
    if (!fitsRight && (fitsLeft || moreRoomLeft)) left = main.panel.left - SubWidth + 2;
    // Laid adds the padding again, so the submenu's first row lines up with the item that opens it
    // unless the clamp moves the panel.
    return Laid(std::move(items), Clamped(left, SubWidth, FrameWidth), Clamped(row.top - Padding, height, FrameHeight),
                SubWidth);
}

// The years of the holiday lists as runs: "2007–2027、2030".
std::u16string YearRuns(const std::vector<int>& years) {
    std::u16string text;
    for (size_t i = 0; i < years.size();) {
        // Moves to the end of the run that starts at i: for 2007, 2008, 2009, 2030 it stops at
        // 2009, and the next round writes 2030 alone.
        size_t last = i;
        while (last + 1 < years.size() && years[last + 1] == years[last] + 1) ++last;
        if (!text.empty()) text += u"、";
        text += ZeroPadded(static_cast<unsigned>(years[i]), 4);
        if (last > i) {
            text += u"–";
            text += ZeroPadded(static_cast<unsigned>(years[last]), 4);
        }
        i = last + 1;
    }
    return text;
}

std::vector<std::u16string> AboutLines(const AppContext& context) {
    std::vector<std::u16string> lines = {u"Veshtar " VESHTAR_VERSION, u"桌面黄历挂件", u"农历与禁忌 1901–2050 年"};
    const std::vector<int> years = context.holidays.Years();
    // Without holiday years the line is left out, and AboutPanelOf shrinks with it because it
    // counts these lines.
    if (!years.empty()) {
        std::u16string line = u"节假日 ";
        line += YearRuns(years);
        line += u" 年";
        lines.push_back(std::move(line));
    }
    lines.push_back(u"MIT 许可证");
    return lines;
}

Rect AboutPanelOf(const AppContext& context) {
    // The extra 6 is split by the drawing, which starts the text 3 below the padding. Five lines
    // give 8 + 6 + 100 = 114.
    const int32_t height = 2 * Padding + 6 + AboutLineHeight * static_cast<int32_t>(AboutLines(context).size());
    const Point place = PlaceAt(context.menu.at, AboutWidth, height);
    return Rect{place.x, place.y, place.x + AboutWidth, place.y + height};
}

Rect MenuArea(const AppContext& context) {
    switch (context.menu.page) {
    case MenuPage::closed: return Rect{0, 0, 0, 0};
    case MenuPage::about: return AboutPanelOf(context);
    case MenuPage::items: break;
    }
    Rect area = MainMenuOf(context).panel;
    // One rectangle around both panels, so it also takes in the empty corners beside the shorter
    // one; a press there counts as on the menu.
    if (context.menu.submenuOpen) area = Union(area, ReminderMenuOf(context).panel);
    return area;
}

int RowAt(const MenuList& list, Point point) {
    for (size_t i = 0; i < list.rows.size(); ++i)
        if (PointInRect(list.rows[i], point)) return static_cast<int>(i);
    return -1;
}
