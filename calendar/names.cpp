#include "calendar/names.h"

#include <string_view>

namespace {

constexpr std::u16string_view HeavenlyStems = u"甲乙丙丁戊己庚辛壬癸";
constexpr std::u16string_view EarthlyBranches = u"子丑寅卯辰巳午未申酉戌亥";
constexpr std::u16string_view ZodiacAnimals = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr std::u16string_view WeekdayCharacters = u"日一二三四五六";

constexpr auto Weekdays = MakeTextTable<7, [](size_t i) {
    TextBuilder<3> name;
    name << u"星期" << WeekdayCharacters.substr(i, 1);
    return name;
}>();
constexpr auto WeekdayCharacterTable = MakeTextTable<7, [](size_t i) { return WeekdayCharacters.substr(i, 1); }>();

// Month i % 12 + 1, with 闰 from i = 12 on.
constexpr auto Months = MakeTextTable<24, [](size_t i) {
    TextBuilder<4> name;
    name << (i >= 12 ? u"闰" : u"") << LunarMonthNames[i % 12];
    return name;
}>();
// The same with months 11 and 12 by their everyday names.
constexpr auto CommonMonths = MakeTextTable<24, [](size_t i) {
    TextBuilder<3> name;
    name << (i >= 12 ? u"闰" : u"") << (i % 12 == 10 ? u"冬月" : i % 12 == 11 ? u"腊月" : LunarMonthNames[i % 12]);
    return name;
}>();
constexpr auto Days = MakeTextTable<30, [](size_t i) { return LunarDayNames[i]; }>();

// Month i / 4 + 1; leap when i % 4 >= 2; 大 when i is odd.
constexpr auto MonthTexts = MakeTextTable<48, [](size_t i) {
    TextBuilder<5> text;
    text << (i % 4 >= 2 ? u"闰" : u"") << LunarMonthNames[i / 4] << (i % 2 == 1 ? u"大" : u"小");
    return text;
}>();

// Index 0 is 甲子, as 1864 and 1984 are.
constexpr auto YearNames = MakeTextTable<60, [](size_t i) {
    TextBuilder<4> name;
    name << HeavenlyStems.substr(i % 10, 1) << EarthlyBranches.substr(i % 12, 1) << ZodiacAnimals.substr(i % 12, 1)
         << u"年";
    return name;
}>();
constexpr auto DayIndexNames = MakeTextTable<60, [](size_t i) {
    TextBuilder<3> name;
    name << HeavenlyStems.substr(i % 10, 1) << EarthlyBranches.substr(i % 12, 1) << u"日";
    return name;
}>();

}  // namespace

StaticText WeekdayName(int weekday) { return weekday >= 0 && weekday <= 6 ? Weekdays[size_t(weekday)] : StaticText{}; }

StaticText WeekdayCharacter(int weekday) {
    return weekday >= 0 && weekday <= 6 ? WeekdayCharacterTable[size_t(weekday)] : StaticText{};
}

StaticText LunarMonthName(uint16_t month, bool leap) {
    if (month < 1 || month > 12) return {};
    return Months[(leap ? 12 : 0) + month - 1u];
}

StaticText CommonLunarMonthName(uint16_t month, bool leap) {
    if (month < 1 || month > 12) return {};
    return CommonMonths[(leap ? 12 : 0) + month - 1u];
}

StaticText LunarDayName(uint16_t day) { return day >= 1 && day <= 30 ? Days[day - 1u] : StaticText{}; }

StaticText LunarMonthText(uint16_t month, bool leap, uint16_t monthDays) {
    if (month < 1 || month > 12) return {};
    return MonthTexts[(month - 1u) * 4 + (leap ? 2 : 0) + (monthDays == 30 ? 1 : 0)];
}

StaticText LunarYearName(uint16_t lunarYear) { return YearNames[size_t(SexagenaryYearIndex(lunarYear))]; }

StaticText SexagenaryDayName(int index) {
    return index >= 0 && index <= 59 ? DayIndexNames[size_t(index)] : StaticText{};
}
