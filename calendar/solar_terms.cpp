#include "calendar/solar_terms.h"

#include <array>
#include <string_view>

#include "calendar/gregorian.h"

using namespace solar_term_days;

namespace {

constexpr std::u16string_view SolarTermNames16[25] = {
    u"",
    u"小寒", u"大寒", u"立春", u"雨水", u"惊蛰", u"春分",
    u"清明", u"谷雨", u"立夏", u"小满", u"芒种", u"夏至",
    u"小暑", u"大暑", u"立秋", u"处暑", u"白露", u"秋分",
    u"寒露", u"霜降", u"立冬", u"小雪", u"大雪", u"冬至",
};

constexpr auto SolarTermNames = MakeTextTable<25, [](size_t i) { return SolarTermNames16[i]; }>();

}  // namespace

uint16_t FirstTermDay(uint16_t year, uint16_t month) { return FirstTerm(year, month); }

uint16_t SecondTermDay(uint16_t year, uint16_t month) { return SecondTerm(year, month); }

int SolarTermNumber(uint16_t year, uint16_t month, uint16_t day) {
    const uint16_t termDay = day < 15 ? FirstTermDay(year, month) : SecondTermDay(year, month);
    if (day != termDay) return 0;
    return 2 * month - 1 + (day > 15 ? 1 : 0);
}

StaticText SolarTermName(int number) {
    if (number < 0 || number > 24) return {};
    return SolarTermNames[size_t(number)];
}

