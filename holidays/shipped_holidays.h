// The holiday files that come with the program (res/holidays/YYYY.json), compiled in
// so that every program has them without an installed data folder.
#pragma once
#include <span>
#include <string_view>

struct ShippedHolidayFile {
    int year;
    std::string_view text;  // the file's bytes
};

// In year order.
std::span<const ShippedHolidayFile> ShippedHolidayFiles();
