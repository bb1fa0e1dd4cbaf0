#include "calendar/names.h"

#include <string_view>

namespace {

constexpr std::u16string_view HeavenlyStems = u"甲乙丙丁戊己庚辛壬癸";
constexpr std::u16string_view EarthlyBranches = u"子丑寅卯辰巳午未申酉戌亥";
constexpr std::u16string_view ZodiacAnimals = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr std::u16string_view MonthNumerals = u"正二三四五六七八九十";
constexpr std::u16string_view DayPrefixes = u"初十廿三";
constexpr std::u16string_view DayDigits = u"一二三四五六七八九十";
constexpr std::u16string_view WeekdayCharacters = u"日一二三四五六";

// Remainder in 0 .. divisor - 1 also for negative values.
constexpr int FloorMod(int value, int divisor) { return (value % divisor + divisor) % divisor; }

}  // namespace

std::u16string WeekdayName(int weekday) {
    if (weekday < 0 || weekday > 6) return {};
    return std::u16string(u"星期") + WeekdayCharacters[weekday];
}

std::u16string LunarMonthName(uint16_t month) {
    if (month < 1 || month > 12) return {};
    if (month == 11) return u"十一月";
    if (month == 12) return u"十二月";
    return std::u16string{MonthNumerals[month - 1], u'月'};
}

std::u16string LunarDayName(uint16_t day) {
    if (day < 1 || day > 30) return {};
    if (day == 20) return u"二十";
    if (day == 30) return u"三十";
    return std::u16string{DayPrefixes[(day - 1) / 10], DayDigits[(day - 1) % 10]};
}

std::u16string LunarYearName(uint16_t lunarYear) {
    const int cycle = lunarYear - 4;  // 4 AD, and so 1984, is 甲子
    const int branch = FloorMod(cycle, 12);
    return std::u16string{HeavenlyStems[FloorMod(cycle, 10)], EarthlyBranches[branch], ZodiacAnimals[branch], u'年'};
}

std::u16string SexagenaryDayName(int index) {
    if (index < 0 || index > 59) return {};
    return std::u16string{HeavenlyStems[index % 10], EarthlyBranches[index % 12], u'日'};
}
