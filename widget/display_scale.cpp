#include "widget/display_scale.h"

#include <algorithm>

namespace {

// The text in single quotes, control characters shown as '?', so that the error stays
// one line.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return quoted + "'";
}

}  // namespace

std::optional<double> ParseScale(std::string_view text) {
    // Digits, at most one point, nothing else: no sign, exponent, "inf" or "nan".
    if (text.empty() || text.size() > 16) return std::nullopt;
    double whole = 0;
    double fraction = 0;
    double place = 1;
    bool point = false;
    bool digits = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                place /= 10;
                fraction += (c - '0') * place;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    const double value = whole + fraction;
    if (!digits || value < MinScale || value > MaxScale) return std::nullopt;
    return value;
}

double ScaleFromDpi(double dpi) {
    if (!(dpi > 0)) return MinScale;
    return std::clamp(dpi / 96, MinScale, MaxScale);
}

ScaleChoice ChooseScale(std::optional<std::string_view> given, const char* environment) {
    ScaleChoice choice;
    if (given) {
        choice.scale = ParseScale(*given);
        if (!choice.scale)
            choice.error = Say("bad scale %s; expected a number from 1 to 4, such as 1.5 or 2", {Quoted(*given)});
    } else if (environment) {
        choice.scale = ParseScale(environment);
        if (!choice.scale)
            choice.error =
                Say("bad VESHTAR_SCALE %s; expected a number from 1 to 4, such as 1.5 or 2", {Quoted(environment)});
    }
    return choice;
}
