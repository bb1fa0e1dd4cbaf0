// Chinese names of weekdays, lunar months and days, and of sexagenary years and days.
// A number outside its range gets an empty name.
#pragma once
#include <cstdint>
#include <string>

std::u16string WeekdayName(int weekday);            // 0 星期日 .. 6 星期六
std::u16string LunarMonthName(uint16_t month);      // 正月 .. 十二月, never marks a leap month
std::u16string LunarDayName(uint16_t day);          // 初一 .. 三十
std::u16string LunarYearName(uint16_t lunarYear);   // stem, branch, animal, 年: 丁酉鸡年
// 0 甲子 .. 59 癸亥; 1 January 1901 (day number 0) is 15, 己卯. Inline: every rule
// check of every evaluated day asks for it.
constexpr int SexagenaryDayIndex(int32_t dayNumber) { return ((dayNumber + 15) % 60 + 60) % 60; }
std::u16string SexagenaryDayName(int index);        // 甲子日 .. 癸亥日
