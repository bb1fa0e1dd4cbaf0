// The one record of all program state. Every handler and drawing step reads and writes
// its fields; nothing else keeps state between events.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/link_entry.h"
#include "rules/verdict.h"
#include "ui/geometry.h"
#include "ui/skin_element.h"

class Host;

struct AppContext {
    // Window and platform
    Host* host = nullptr;        // the window's services
    int32_t windowX = 0;         // where the window is created, in screen pixels
    int32_t windowY = 0;

    // Panels (flags: 0 or 1)
    int32_t mainPanelVisible = 1;
    int32_t legendPanelVisible = 1;
    int32_t hitPanelVisible = 1;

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

    // Month grid and navigation
    uint16_t gridTop = 170;      // top of the first row of day cells as last drawn
    uint16_t repeatTicks = 0;    // auto-repeat ticks since the last arrow press

    // Rule evaluation
    std::vector<RuleHit> dayHits;
    int32_t tenFastDaysOn = 1;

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
    uint16_t linkHover = 0;
    uint16_t linkTicks = 0;
};

// Fills the context with its start values: today's date and time from the host's
// clock (clamped into 1901-2050), the window position from the screen width, the
// eight links, every panel shown and the check box ticked.
void ConstructAppContext(AppContext& context, Host& host);
// Appends a link with copies of both strings, only if both are non-empty.
void AddLink(AppContext& context, std::u16string_view caption, std::u16string_view address);
// Frees the link list, then the hit list.
void FreeAppContextLists(AppContext& context);
