// What the rule checks share: the names composed from a lunar month and day, and the
// lunar table's index.
#pragma once
#include <cstdint>
#include <string_view>

#include "calendar/names.h"
#include "calendar/static_text.h"
#include "rules/verdict.h"

// prefix, the name of lunar month i / 30 + 1, the name of day i % 30 + 1, and 日, as
// 农历正月初一日: entry i of a table made by MakeTextTable<360, ...>.
constexpr TextBuilder<16> LunarDateName(std::u16string_view prefix, size_t i) {
    TextBuilder<16> name;
    name << prefix << LunarMonthNames[i / 30] << LunarDayNames[i % 30] << u"日";
    return name;
}

// The table index of a lunar month and day, when both lie in the table.
constexpr bool InLunarTable(uint16_t month, uint16_t day) { return month >= 1 && month <= 12 && day >= 1 && day <= 30; }
constexpr size_t LunarTableIndex(uint16_t month, uint16_t day) { return size_t(month - 1) * 30 + size_t(day - 1); }
