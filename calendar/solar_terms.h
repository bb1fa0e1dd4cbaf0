// The 24 solar terms of the Gregorian years 1901 to 2050 from the compiled-in term table.
// A year outside the table is held to 1901 or 2050, a month to 1 or 12.
#pragma once
#include <cstdint>
#include <string_view>

uint16_t FirstTermDay(uint16_t year, uint16_t month);             // day 3 to 9
uint16_t SecondTermDay(uint16_t year, uint16_t month);            // day 18 to 24
int SolarTermNumber(uint16_t year, uint16_t month, uint16_t day); // 1 小寒 .. 24 冬至, 0 for none
std::u16string_view SolarTermName(int number);                    // empty for 0 and outside 1..24
