// The menu's handling: opening it, the pointer's hover and click, the keys, closing it
// on a click outside or when the pointer has stayed away, and the commands behind its
// items. Each setting it changes is written to the settings file at once.
#include "widget/app_context.h"
#include "widget/settings.h"
#include "widget/frame_damage.h"
#include "widget/host.h"
#include "widget/input/input.h"
#include "widget/menu_layout.h"

namespace {

// Where the menu key opens the menu: at the top glass's left, over the date.
constexpr Point KeyMenuPlace{16, 16};

// Replacing the whole state drops the lit rows, the submenu and pointerAway together with the
// page, so a later opening inherits none of them. The timer is stopped too, or a countdown begun
// for this menu would run on into the next one.
void CloseMenu(AppContext& context, Host& host) {
    host.RequestFrame();
    context.menu = MenuState{};
    host.StopMenuTimer();
}

// Opened by keys, the submenu takes the keys and lights its first item. Opened by the pointer it
// lights nothing, since the pointer still rests on the main list.
void OpenSubmenu(AppContext& context, bool byKeys) {
    context.menu.submenuOpen = true;
    context.menu.keysInSubmenu = byKeys;
    context.menu.subHighlight = byKeys ? 0 : -1;
}

// The main list's highlight is left alone, so after Left or Escape the keys go on from the main
// item that is still lit.
void CloseSubmenu(AppContext& context) {
    context.menu.submenuOpen = false;
    context.menu.keysInSubmenu = false;
    context.menu.subHighlight = -1;
}

// Reminders and About return early and keep the menu open; the other commands change their setting
// and run on to the closing and saving after the switch.
void Choose(AppContext& context, Host& host, const MenuItem& item) {
    host.RequestFrame();
    switch (item.command) {
    case MenuCommand::reminders:
        OpenSubmenu(context, true);
        host.RequestFrame();
        return;
    case MenuCommand::about:
        context.menu.page = MenuPage::about;
        host.RequestFrame();
        return;
    case MenuCommand::tenFastDays:
        context.tenFastDaysOn = !context.tenFastDaysOn;
        host.RequestFrame();  // every day is judged anew
        break;
    case MenuCommand::holidays:
        context.holidaysOn = !context.holidaysOn;
        host.RequestFrame();
        break;
    case MenuCommand::weekStart:
        context.weekStart = context.weekStart == WeekStart::Monday ? WeekStart::Sunday : WeekStart::Monday;
        host.RequestFrame();  // the grid is laid out anew
        break;
    case MenuCommand::labels:
        context.labels = context.labels == DayLabels::Common ? DayLabels::Classic : DayLabels::Common;
        host.RequestFrame();
        break;
    case MenuCommand::startAtLogin:
        // The new value is the opposite of what was read when the menu opened. It has to be taken
        // before CloseMenu, which discards that reading.
        host.SetStartAtLogin(!context.menu.startsAtLogin);
        break;
    case MenuCommand::resetPlace:
        OnWindowMoved(context, host.MoveToStartPlace());
        break;
    case MenuCommand::reminderOff: context.reminder = ReminderTime::Off; break;
    case MenuCommand::reminderEvening: context.reminder = ReminderTime::Evening; break;
    case MenuCommand::reminderMorning: context.reminder = ReminderTime::Morning; break;
    case MenuCommand::reminderClass: context.reminderClass = item.severity; break;
    case MenuCommand::quit:
        // Saved here because the exit call comes before the save at the end of the function.
        SaveChangedSettings(context, host);
        host.ExitNow(0);
    }
    CloseMenu(context, host);
    SaveChangedSettings(context, host);
}

// The list that Up, Down and Enter act on, and its lit item.
struct KeyList {
    MenuList list;
    // Refers into the context's menu state, so assigning to it moves the lit row; the context must
    // outlive this struct.
    int8_t& highlight;
};

KeyList KeyListOf(AppContext& context) {
    if (context.menu.keysInSubmenu) return {ReminderMenuOf(context), context.menu.subHighlight};
    return {MainMenuOf(context), context.menu.highlight};
}

// Moves the lit row by one and wraps at both ends. An empty list is left alone, which also keeps
// the remainder below from dividing by zero.
void StepHighlight(AppContext& context, int step) {
    KeyList keys = KeyListOf(context);
    const int count = static_cast<int>(keys.list.items.size());
    if (count == 0) return;
    // With nothing lit the start lies just outside the list: Down goes from -1 to row 0, and Up
    // goes from count to the last row.
    const int from = keys.highlight < 0 ? (step > 0 ? -1 : count) : keys.highlight;
    // Adding count keeps the left side from going negative, as % would then give a negative row.
    // In the main list of 9, Up from row 0 gives (0 - 1 + 9) % 9 = 8, and Down from row 8 gives 0.
    keys.highlight = static_cast<int8_t>((from + step + count) % count);
    // A submenu opened by hovering belongs to the reminders row, so it closes once the keys move
    // in the main list.
    if (!context.menu.keysInSubmenu) CloseSubmenu(context);
}

// The row is tested first because -1 stands for no row and must not index the items.
bool OpensSubmenu(const MenuList& list, int row) {
    return row >= 0 && list.items[row].command == MenuCommand::reminders;
}

// Expects an open menu. The About page has nothing to step through, so there Enter, Escape and the
// menu key close it and the other keys are swallowed.
void MenuKey(AppContext& context, Host& host, NavigationKey key) {
    MenuState& menu = context.menu;
    if (menu.page == MenuPage::about) {
        if (key == NavigationKey::enter || key == NavigationKey::escape || key == NavigationKey::menu)
            CloseMenu(context, host);
        return;
    }
    host.RequestFrame();
    switch (key) {
    case NavigationKey::up: StepHighlight(context, -1); break;
    case NavigationKey::down: StepHighlight(context, 1); break;
    case NavigationKey::right:
        // Also takes the keys into a submenu that the pointer has already opened, lighting its
        // first item.
        if (!menu.keysInSubmenu && OpensSubmenu(MainMenuOf(context), menu.highlight)) OpenSubmenu(context, true);
        break;
    case NavigationKey::left:
        if (menu.keysInSubmenu) CloseSubmenu(context);
        break;
    case NavigationKey::escape:
        // Escape goes back one level at a time: the submenu first, the whole menu on the next
        // press.
        if (menu.submenuOpen) CloseSubmenu(context);
        else CloseMenu(context, host);
        return;
    case NavigationKey::menu: CloseMenu(context, host); return;
    case NavigationKey::enter: {
        const KeyList keys = KeyListOf(context);
        // Enter with nothing lit does nothing and leaves the menu open.
        if (keys.highlight >= 0 && keys.highlight < static_cast<int>(keys.list.items.size()))
            Choose(context, host, keys.list.items[keys.highlight]);
        return;
    }
    case NavigationKey::pageUp:
    case NavigationKey::pageDown:
    case NavigationKey::home: break;
    }
    host.RequestFrame();
}

}  // namespace

bool MenuIsOpen(const AppContext& context) {
    return context.menu.page != MenuPage::closed;
}

// Sets the page, the place and the login reading only; highlights and an open submenu stay as they
// were, which is why OpenMenu closes an open menu before calling this.
void ShowMenu(AppContext& context, Point at, bool startsAtLogin) {
    context.menu.page = MenuPage::items;
    context.menu.at = at;
    context.menu.startsAtLogin = startsAtLogin;
}

// Sets keysInSubmenu to the list the pointer is in, so the arrows and Enter carry on from there.
bool MenuHoverAt(AppContext& context, Point point) {
    MenuState& menu = context.menu;
    if (menu.page == MenuPage::about) return PointInRect(AboutPanelOf(context), point);
    const MenuList main = MainMenuOf(context);
    const MenuList sub = menu.submenuOpen ? ReminderMenuOf(context) : MenuList{};
    // The submenu is tested first because it overlaps the main list's edge and is drawn over it.
    // Its padding and separator light no row.
    if (menu.submenuOpen && PointInRect(sub.panel, point)) {
        menu.keysInSubmenu = true;
        menu.subHighlight = static_cast<int8_t>(RowAt(sub, point));
        return true;
    }
    if (!PointInRect(main.panel, point)) return false;
    const int row = RowAt(main, point);
    // On the main list's padding or a separator the last lit row and an open submenu are kept, so
    // crossing a gap does not close anything.
    if (row >= 0) {
        menu.highlight = static_cast<int8_t>(row);
        // Coming back to the reminders row leaves an open submenu as it is; reopening it would
        // clear its lit item.
        if (!OpensSubmenu(main, row)) CloseSubmenu(context);
        else if (!menu.submenuOpen) OpenSubmenu(context, false);
        menu.keysInSubmenu = false;
    }
    return true;
}

void OpenMenu(AppContext& context, Host& host, Point at) {
    // The old menu must be closed before OnPointerLeave, which would otherwise take the pointer as
    // gone from it and start the closing timer. ShowMenu comes after both for the same reason.
    if (MenuIsOpen(context)) CloseMenu(context, host);
    OnPointerLeave(context, host);  // no button, link or day stays lit under the menu
    ShowMenu(context, at, host.StartsAtLogin());
    host.RequestFrame();
}

void MenuPointerMoved(AppContext& context, Host& host, Point point) {
    MenuState& menu = context.menu;
    if (menu.page != MenuPage::about) host.RequestFrame();
    const bool onMenu = MenuHoverAt(context, point);
    // The timer is touched only when the pointer crosses the menu's edge, so further moves outside
    // do not ask for a new countdown.
    if (onMenu && menu.pointerAway) {
        menu.pointerAway = false;
        host.StopMenuTimer();
    } else if (!onMenu && !menu.pointerAway) {
        menu.pointerAway = true;
        host.StartMenuTimer();
    }
}

void OnMenuPointerLeave(AppContext& context, Host& host) {
    // A pointer already away has its countdown running, and leaving the window does not begin
    // another.
    if (!MenuIsOpen(context) || context.menu.pointerAway) return;
    context.menu.pointerAway = true;
    host.StartMenuTimer();
}

// A press on an item chooses nothing; that waits for the release in MenuButtonUp.
void MenuButtonDown(AppContext& context, Host& host, Point point) {
    // A click outside closes the menu and does nothing else; so does any click on the
    // About panel.
    if (context.menu.page == MenuPage::about || !PointInRect(MenuArea(context), point)) CloseMenu(context, host);
}

void MenuButtonUp(AppContext& context, Host& host, Point point) {
    if (context.menu.page != MenuPage::items) return;
    if (context.menu.submenuOpen) {
        const MenuList sub = ReminderMenuOf(context);
        // A release anywhere on the submenu's panel ends here, even between its rows, so it cannot
        // reach a main row lying under the overlap.
        if (PointInRect(sub.panel, point)) {
            if (const int row = RowAt(sub, point); row >= 0) Choose(context, host, sub.items[row]);
            return;
        }
    }
    const MenuList main = MainMenuOf(context);
    const int row = RowAt(main, point);
    if (row >= 0) Choose(context, host, main.items[row]);
}

// With the menu closed only the menu key acts. It lights the first item after opening, so Enter
// and the arrows have a row to start from.
void MenuKeyDown(AppContext& context, Host& host, NavigationKey key) {
    if (MenuIsOpen(context)) {
        MenuKey(context, host, key);
    } else if (key == NavigationKey::menu) {
        OpenMenu(context, host, KeyMenuPlace);
        context.menu.highlight = 0;
    }
}

void OnMenuTimer(AppContext& context, Host& host) {
    host.StopMenuTimer();  // one-shot
    // Checked again, so a timer that runs out after the pointer came back or the menu closed
    // changes nothing.
    if (MenuIsOpen(context) && context.menu.pointerAway) CloseMenu(context, host);
}
