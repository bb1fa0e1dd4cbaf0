// The 24 solar terms of the Gregorian years 1901 to 2050 from the compiled-in term table.
// A year outside the table is held to 1901 or 2050, a month to 1 or 12.
#pragma once
#include <cstdint>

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
YearTerms TermsOfYear(uint16_t year);
