// Chinese names of weekdays, lunar months and days, and of sexagenary years and days,
// all static texts from compile-time tables. A number outside its range gets an empty
// name.
#pragma once
#include <cstdint>
#include <string_view>

#include "calendar/static_text.h"

// The names of the lunar months 1 to 12 and days 1 to 30, for the tables composed from them.
inline constexpr std::u16string_view LunarMonthNames[12] = {u"正月", u"二月", u"三月", u"四月",
                                                            u"五月", u"六月", u"七月", u"八月",
                                                            u"九月", u"十月", u"十一月", u"十二月"};
inline constexpr std::u16string_view LunarDayNames[30] = {
    u"初一", u"初二", u"初三", u"初四", u"初五", u"初六", u"初七", u"初八", u"初九", u"初十",
    u"十一", u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"二十",
    u"廿一", u"廿二", u"廿三", u"廿四", u"廿五", u"廿六", u"廿七", u"廿八", u"廿九", u"三十",
};

StaticText WeekdayName(int weekday);       // 0 星期日 .. 6 星期六
StaticText WeekdayCharacter(int weekday);  // 0 日 .. 6 六, the grid's column heads
StaticText LunarMonthName(uint16_t month, bool leap = false);  // 正月 .. 十二月; 闰六月 for a leap month
// The month as calendars in China label its first day: 正月 .. 十月, 冬月, 腊月; 闰六月,
// 闰冬月 for a leap month.
StaticText CommonLunarMonthName(uint16_t month, bool leap);
StaticText LunarDayName(uint16_t day);     // 初一 .. 三十
// The today panel's month text: 闰 for a leap month, the name, 大 for 30 days or 小 for 29.
StaticText LunarMonthText(uint16_t month, bool leap, uint16_t monthDays);
StaticText LunarYearName(uint16_t lunarYear);  // stem, branch, animal, 年: 丁酉鸡年
// 0 甲子 .. 59 癸亥; 1 January 1901 (day number 0) is 15, 己卯. Inline: every day
// evaluated asks for it.
constexpr int SexagenaryDayIndex(int32_t dayNumber) { return ((dayNumber + 15) % 60 + 60) % 60; }
// The lunar year's place in the sixty-year cycle, 1864 being a 甲子 year.
constexpr int SexagenaryYearIndex(uint16_t lunarYear) { return ((int(lunarYear) - 1864) % 60 + 60) % 60; }
StaticText SexagenaryDayName(int index);   // 甲子日 .. 癸亥日
