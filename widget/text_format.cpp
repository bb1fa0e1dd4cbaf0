/*
 * Builds the decimal digits from last to first, then pads.
 */
#include "widget/text_format.h"

std::u16string ZeroPadded(unsigned value, int digits) {
    std::u16string text;
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    // Longer numbers stay whole: 123 at width 2 gives "123".
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), u'0');
    return text;
}
