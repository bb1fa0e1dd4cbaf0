// Numbers with a fixed count of digits, zeros in front ("%0*u"), as dates and clock
// times are written everywhere: the widget's texts in UTF-16, the command line's, the
// calendar file's and the holiday files' in UTF-8. One writer, without printf's format
// parsing.
#pragma once
#include <iterator>
#include <string>

#include "calendar/gregorian.h"

// Writes value with at least digits digits to out and returns the end:
// PutZeroPadded(out, 7, 2) writes "07", PutZeroPadded(out, 123, 2) writes "123".
template <class Out>
constexpr Out PutZeroPadded(Out out, unsigned value, int digits) {
    int count = 1;
    unsigned divisor = 1;
    for (unsigned rest = value / 10; rest != 0; rest /= 10) {
        ++count;
        divisor *= 10;
    }
    for (int i = count; i < digits; ++i) *out++ = '0';
    for (; divisor != 0; divisor /= 10) *out++ = static_cast<char>('0' + value / divisor % 10);
    return out;
}

// The same as a string of the given kind: ZeroPadded(7, 2) is u"07".
template <class String = std::u16string>
String ZeroPadded(unsigned value, int digits) {
    String text;
    PutZeroPadded(std::back_inserter(text), value, digits);
    return text;
}

// The date as YYYY-MM-DD.
inline std::string IsoDateText(const SolarDate& date) {
    std::string text = ZeroPadded<std::string>(date.year, 4);
    text += '-';
    PutZeroPadded(std::back_inserter(text), date.month, 2);
    text += '-';
    PutZeroPadded(std::back_inserter(text), date.day, 2);
    return text;
}
