// One of the eight fixed links of the caption line.
#pragma once
#include <string>

struct LinkEntry {
    std::u16string caption;  // shown in the link line
    std::u16string address;  // opened in the browser on a click
};
