// The clock's texts for the tests that draw it for every second of a day, on either
// canvas: the clock set to a second of the day, that second's text, and the frame's
// clock op.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calendar/zero_padded.h"
#include "widget/app_context.h"
#include "widget/draw_list.h"

inline void SetClock(AppContext& context, int second) {
    context.clockHour = static_cast<uint16_t>(second / 3600 % 24);
    context.clockMinute = static_cast<uint16_t>(second / 60 % 60);
    context.clockSecond = static_cast<uint16_t>(second % 60);
}

// "HH:MM:SS" of a second of the day.
inline std::u16string TimeText(int second) {
    return ZeroPadded(second / 3600, 2) + u":" + ZeroPadded(second / 60 % 60, 2) + u":" + ZeroPadded(second % 60, 2);
}

inline std::string TimeName(int second) {
    const std::u16string text = TimeText(second);
    return std::string(text.begin(), text.end());
}

// The frame's clock text, found by its colons.
inline TextOp ClockOp(const DrawList& frame) {
    for (const DrawOp& op : frame.ops) {
        const auto* text = std::get_if<TextOp>(&op);
        if (text && text->text.size() == 8 && text->text[2] == u':') return *text;
    }
    ADD_FAILURE() << "no clock in the frame";
    return TextOp{};
}
