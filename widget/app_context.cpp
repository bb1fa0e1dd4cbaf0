#include "widget/app_context.h"

#include "widget/fixed_links.h"
#include "widget/navigation.h"
#include "widget/display_scale.h"
#include "widget/skin.h"

void ConstructAppContext(AppContext& context, LocalTime now, int32_t screenWidth, double scale) {
    context = AppContext{};
    LayOutSkinElements(context);
    AddFixedLinks(context);
    const Point place = WindowPlace(screenWidth, scale);
    context.windowX = place.x;
    context.windowY = place.y;

    ShowClockDate(context, now);
    context.clockHour = now.hour;
    context.clockMinute = now.minute;
    context.clockSecond = now.second;
    context.clockYear = now.year;
    context.clockMonth = now.month;
    context.clockDay = now.day;
}

void AddLink(AppContext& context, std::u16string_view caption, std::u16string_view address) {
    if (caption.empty() || address.empty()) return;
    context.links.push_back(LinkEntry{std::u16string(caption), std::u16string(address)});
}

void FreeAppContextLists(AppContext& context) {
    context.links.clear();
    context.links.shrink_to_fit();
}
