// The menu's items and where they lie in the frame: the main list at the point it was
// opened, the reminders' submenu beside its item, the About panel in the list's place.
// The frame draws them and the pointer's tests read them from this one layout.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "widget/geometry.h"

struct AppContext;

enum class MenuCommand : uint8_t {
    tenFastDays,
    holidays,
    weekStart,
    labels,
    startAtLogin,
    reminders,  // opens the submenu
    resetPlace,
    about,
    quit,
    reminderOff,  // the submenu's
    reminderEvening,
    reminderMorning,
    reminderClass,
};

enum class MenuMark : uint8_t { none, check, radio, submenu };

struct MenuItem {
    MenuCommand command;
    std::u16string label;
    MenuMark mark = MenuMark::none;
    bool marked = false;     // the check or the radio is on
    bool lineAbove = false;  // a separator before the item
    int severity = 0;        // reminderClass: the class it chooses, 1 to 7, shown in its colour
};

struct MenuList {
    std::vector<MenuItem> items;
    Rect panel{};
    std::vector<Rect> rows;  // the rows of the items, in order
};

inline constexpr int32_t MenuRowHeight = 22;
inline constexpr int32_t MenuPadding = 4;       // above a panel's first row and below its last
inline constexpr int32_t AboutLineHeight = 20;

// The main list, opened at the menu's point: below and right of it, or above it where
// the frame has no room below, and kept inside the frame.
MenuList MainMenuOf(const AppContext& context);
// The reminders' submenu, beside the main list's item that opens it (empty when the
// list has none).
MenuList ReminderMenuOf(const AppContext& context);

// The About panel's lines (the version, the years of the almanac and of the holiday
// lists loaded, the licence), and its place where the list would open.
std::vector<std::u16string> AboutLines(const AppContext& context);
Rect AboutPanelOf(const AppContext& context);

// The frame area the open menu covers, NoDamage-like {0, 0, 0, 0} when it is closed.
Rect MenuArea(const AppContext& context);
// The list's row under the point, -1 for none.
int RowAt(const MenuList& list, Point point);
