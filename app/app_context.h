// The widget's state: the panels, the displayed date, the clock, the skin elements'
// button states and the link line. The handlers change it; painting only reads it.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/link_entry.h"
#include "ui/geometry.h"
#include "ui/skin_element.h"

class Host;

struct AppContext {
    // Where the window is created, in screen pixels
    int32_t windowX = 0;
    int32_t windowY = 0;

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
};

// Fills the context with its start values: today's date and time from the host's
// clock (clamped into 1901-2050), the window position from the screen width, the
// skin's elements, the eight links, every panel shown and the check box ticked.
void ConstructAppContext(AppContext& context, Host& host);
// Appends a link with copies of both strings, only if both are non-empty.
void AddLink(AppContext& context, std::u16string_view caption, std::u16string_view address);
// Frees the link list.
void FreeAppContextLists(AppContext& context);
