// One matched abstinence rule: its name and the harm the almanac attaches to it.
#pragma once
#include <string>

struct RuleHit {
    std::u16string name;         // 二分之月之惊蛰, 农历十一月十五日, 十斋日 ...
    std::u16string consequence;  // may be empty
};
