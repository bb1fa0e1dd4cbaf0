// The widget's state: the panels, the displayed date, the clock, the skin elements'
// button states and the link line. The handlers change it; painting only reads it.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "widget/link_entry.h"
#include "widget/settings.h"
#include "calendar/festivals.h"
#include "calendar/gregorian.h"
#include "calendar/holidays.h"
#include "widget/geometry.h"
#include "widget/host.h"
#include "widget/skin_element.h"

class Host;

// The menu drawn in the frame, opened by a right click or the menu key: its list of
// items at the point it opened, the reminders' submenu beside it, or the About panel
// in its place.
enum class MenuPage : uint8_t { closed, items, about };

struct MenuState {
    MenuPage page = MenuPage::closed;
    Point at{0, 0};             // where it was opened, in units
    int8_t highlight = -1;      // the item of the main list under the pointer or the keys, -1 none
    bool submenuOpen = false;   // the reminders' submenu shows beside its item
    int8_t subHighlight = -1;   // the submenu's item, -1 none
    bool keysInSubmenu = false; // Up and Down move in the submenu
    bool pointerAway = false;   // the pointer is off the menu: the menu timer runs
    bool startsAtLogin = false; // as the host said when the menu opened or last switched it
};

struct AppContext {
    // Where the window is, in screen pixels: where it is created, then wherever it was moved
    int32_t windowX = 0;
    int32_t windowY = 0;
    std::optional<WidgetSettings> savedSettings;  // as last written to or read from the settings file, if known

    // Panels
    bool mainPanelVisible = true;
    bool legendPanelVisible = true;
    bool hitPanelVisible = true;

    // Displayed date and clock
    uint16_t displayYear = 1901;
    uint16_t displayMonth = 1;
    uint16_t displayDay = 1;
    uint16_t clockHour = 0;
    uint16_t clockMinute = 0;
    uint16_t clockSecond = 0;
    uint16_t clockYear = 0;      // the date of the last clock reading: the displayed
    uint16_t clockMonth = 0;     // date moves on at the first tick whose date differs
    uint16_t clockDay = 0;

    // Navigation
    uint16_t repeatTicks = 0;    // auto-repeat ticks since the last arrow press

    // Rule evaluation
    bool tenFastDaysOn = true;

    // Reminders of the coming abstinence days
    ReminderTime reminder = ReminderTime::Off;
    TimeOfDay reminderEvening = DefaultEveningReminder;
    TimeOfDay reminderMorning = DefaultMorningReminder;
    int reminderClass = DefaultReminderClass;
    std::optional<SolarDate> remindedDay;  // the last day whose reminder was shown

    // How the month reads: the week's first column, the day labels, the holiday marks
    WeekStart weekStart = WeekStart::Sunday;
    DayLabels labels = DayLabels::Classic;
    bool holidaysOn = true;      // shown only for the years the holiday lists cover
    HolidayTable holidays;       // the lists the platform loaded at start; none before

    // Skin elements
    SkinElement closeButton;
    SkinElement monthPrevButton;
    SkinElement monthNextButton;
    SkinElement yearPrevButton;
    SkinElement yearNextButton;
    SkinElement todayButton;
    SkinElement mainPanelToggle;
    SkinElement legendPanelToggle;
    SkinElement hitPanelToggle;
    SkinElement mainGlass;
    SkinElement topGlass;
    SkinElement tallGlass;
    SkinElement bottomGlass;
    SkinElement dayHighlight;
    SkinElement tenFastDaysCheck;
    SkinElement linkPrevButton;
    SkinElement linkNextButton;

    // Link line
    std::vector<LinkEntry> links;
    int32_t linkIndex = 0;
    Rect linkRect{30, 84, 190, 100};
    bool linkHover = false;      // the pointer is over the link line: the caption is red
    uint16_t linkTicks = 0;

    // The day tooltip: the cell under the pointer waits TooltipDelayMs, then shows
    uint16_t hoverDay = 0;       // the day of the displayed month under the pointer, 0 for none
    uint16_t tooltipDay = 0;     // the day whose tooltip is shown, 0 for none

    MenuState menu;
};

// Fills the context with its start values: today's date and time from the local time
// `now` (clamped into 1901-2050), the window position in pixels from the primary
// screen's width in pixels and the display scale, the skin's elements, the eight links,
// every panel shown and the check box ticked.
void ConstructAppContext(AppContext& context, LocalTime now, int32_t screenWidth, double scale = 1);
// Appends a link with copies of both strings, only if both are non-empty.
void AddLink(AppContext& context, std::u16string_view caption, std::u16string_view address);
// Frees the link list.
void FreeAppContextLists(AppContext& context);
