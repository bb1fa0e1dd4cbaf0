// The 24 solar terms of the Gregorian years 1901 to 2050 from the compiled-in term table.
// Every year asked for lies in 1901 .. 2050, every month in 1 .. 12.
#pragma once
#include <array>
#include <cassert>
#include <cstdint>

#include "calendar/gregorian.h"
#include "calendar/solar_term_table.h"
#include "calendar/static_text.h"

uint16_t FirstTermDay(uint16_t year, uint16_t month);             // day 3 to 9
uint16_t SecondTermDay(uint16_t year, uint16_t month);            // day 18 to 24
int SolarTermNumber(uint16_t year, uint16_t month, uint16_t day); // 1 小寒 .. 24 冬至, 0 for none
StaticText SolarTermName(int number);                             // empty for 0 and outside 1..24

// The term days of one Gregorian year from which the rules measure: the first terms of
// February, March, June, September and December and the second terms of March, June,
// September and December.
struct YearTerms {
    uint8_t liChun;     // 立春, February
    uint8_t jingZhe;    // 惊蛰, March
    uint8_t chunFen;    // 春分, March
    uint8_t mangZhong;  // 芒种, June
    uint8_t xiaZhi;     // 夏至, June
    uint8_t baiLu;      // 白露, September
    uint8_t qiuFen;     // 秋分, September
    uint8_t daXue;      // 大雪, December
    uint8_t dongZhi;    // 冬至, December
};

namespace solar_term_days {

inline constexpr bool InTable(uint16_t year) { return year >= FirstYear && year <= LastYear; }

inline constexpr uint8_t TermByte(uint16_t year, uint16_t month) {
    assert(InTable(year) && month >= 1 && month <= 12);
    return SolarTermTable[(year - FirstYear) * 12 + month - 1];
}

inline constexpr uint8_t FirstTerm(uint16_t year, uint16_t month) { return uint8_t(15 - (TermByte(year, month) >> 4)); }
inline constexpr uint8_t SecondTerm(uint16_t year, uint16_t month) { return uint8_t(15 + (TermByte(year, month) & 0x0F)); }

inline constexpr std::array<YearTerms, LastYear - FirstYear + 1> YearTermsTable = [] {
    std::array<YearTerms, LastYear - FirstYear + 1> table{};
    for (uint16_t year = FirstYear; year <= LastYear; ++year) {
        table[year - FirstYear] = {FirstTerm(year, 2),  FirstTerm(year, 3), SecondTerm(year, 3),
                                   FirstTerm(year, 6),  SecondTerm(year, 6), FirstTerm(year, 9),
                                   SecondTerm(year, 9), FirstTerm(year, 12), SecondTerm(year, 12)};
    }
    return table;
}();

}  // namespace solar_term_days

inline YearTerms TermsOfYear(uint16_t year) {
    assert(solar_term_days::InTable(year));
    return solar_term_days::YearTermsTable[year - FirstYear];
}

// The terms of one day: its own, the next day's within the same month, and its year's.
struct DayTerms {
    uint8_t termNumber;         // 1 小寒 .. 24 冬至, 0 for none
    uint8_t nextDayTermNumber;  // the term of day + 1 of the same month, 0 for none
    YearTerms year;
};
// Inline: every evaluated day asks for them. First terms fall on days 3 to 9, second
// terms on days 18 to 24, so a day matches at most one.
inline DayTerms TermsOfDay(uint16_t year, uint16_t month, uint16_t day) {
    using namespace solar_term_days;
    const int first = FirstTerm(year, month), second = SecondTerm(year, month);
    const auto termOn = [&](int d) -> uint8_t {
        return d == first ? uint8_t(2 * month - 1) : d == second ? uint8_t(2 * month) : uint8_t{0};
    };
    return {termOn(day), termOn(day + 1), TermsOfYear(year)};
}
