// A widget as the platform starts it, with a fake host: the context constructed at
// 31 March 2018 10:20:30 on a 1920-pixel screen.
#pragma once
#include <gtest/gtest.h>

#include "widget/app_context.h"
#include "tests/widget/fakes.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"
#include "widget/month_view.h"
#include "widget/skin.h"

class WidgetTest : public ::testing::Test {
protected:
    FakeHost host;
    AppContext context;

    void SetUp() override { ConstructAppContext(context, host.now, 1920); }

    // The damage from the frame of the state as it is to the frame after `change`: the
    // part of the window a platform redraws for the frame the change requests.
    template <typename Change>
    Rect DamageOf(Change change) {
        RecordingCanvas measure;
        const DrawList before = BuildFrame(context, measure);
        change();
        return FrameDamage(before, BuildFrame(context, measure), measure);
    }

    RecordingCanvas Render() const {
        RecordingCanvas measure;
        return RecordingCanvas(BuildFrame(context, measure));
    }

    // The ops one drawing step appends, given the month view of the context as it is.
    template <typename Step>
    RecordingCanvas Draw(Step step) const {
        DrawList frame;
        step(MonthViewOf(context), frame);
        return RecordingCanvas(frame);
    }

    void ShowDate(uint16_t year, uint16_t month, uint16_t day) {
        context.displayYear = year;
        context.displayMonth = month;
        context.displayDay = day;
    }
};

// Points on the buttons and areas of the frame.
inline constexpr Point OnClose{190, 12};
inline constexpr Point OnMainToggle{190, 30};
inline constexpr Point OnLegendToggle{196, 50};
inline constexpr Point OnHitToggle{196, 65};
inline constexpr Point OnLinkPrev{20, 90};
inline constexpr Point OnLinkNext{195, 90};
inline constexpr Point OnLinkLine{100, 90};
inline constexpr Point OnYearPrev{25, 120};
inline constexpr Point OnYearNext{90, 120};
inline constexpr Point OnMonthPrev{105, 120};
inline constexpr Point OnMonthNext{155, 120};
inline constexpr Point OnToday{180, 120};
inline constexpr Point OnCheckBox{215, 60};
inline constexpr Point OnTopGlass{100, 50};     // today panel text, away from every button
inline constexpr Point OnEmptyMainGlass{60, 105};
inline constexpr Point Outside{-5, -5};
