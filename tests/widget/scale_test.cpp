// The widget at a display scale: device pixels are taken back to units before the
// handlers, so that a click acts on exactly the pixels of the scaled hit rectangles.
#include "tests/widget/widget_fixture.h"
#include "widget/display_scale.h"
#include "widget/input/input.h"

namespace {

class ScaleTest : public WidgetTest {
protected:
    // A click at a window pixel, as a platform passes it on at the scale.
    void ClickPixel(Point pixel, double scale) {
        OnButtonDown(context, host, ToUnits(pixel, scale));
        OnButtonUp(context, host, ToUnits(pixel, scale));
    }
};

constexpr double Scales[] = {1.25, 1.5, 1.75, 2, 2.5, 3, 4};

// Each corner pixel of the month arrow's hit rectangle as drawn at the scale (edges
// at round(v s)) steps the month; the pixels just outside it do not.
TEST_F(ScaleTest, ClicksActOnTheScaledHitRectangle) {
    for (double scale : Scales) {
        SCOPED_TRACE(scale);
        const Rect units = context.monthNextButton.hit;
        const Rect hit{ToDevice(units.left, scale), ToDevice(units.top, scale), ToDevice(units.right, scale),
                       ToDevice(units.bottom, scale)};
        const Point inside[] = {{hit.left, hit.top}, {hit.right - 1, hit.top}, {hit.left, hit.bottom - 1},
                                {hit.right - 1, hit.bottom - 1}};
        for (Point pixel : inside) {
            ShowDate(2018, 3, 31);
            ClickPixel(pixel, scale);
            EXPECT_EQ(context.displayMonth, 4) << pixel.x << "," << pixel.y;
        }
        const Point outside[] = {{hit.left - 1, hit.top}, {hit.right, hit.top}, {hit.left, hit.top - 1},
                                 {hit.left, hit.bottom}};
        for (Point pixel : outside) {
            ShowDate(2018, 3, 31);
            ClickPixel(pixel, scale);
            EXPECT_EQ(context.displayMonth, 3) << pixel.x << "," << pixel.y;
        }
    }
}

// A wheel notch at a window pixel steps the month over the grid at every scale, and
// nowhere else: over the top glass's lunar line a pixel taken for a unit would lie on
// the main glass at scales above 1.
TEST_F(ScaleTest, WheelStepsTheMonthOnlyOverTheGrid) {
    constexpr Point OnGrid{100, 250};
    for (double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const auto notchAt = [&](Point unit) {
            ShowDate(2018, 3, 31);
            const Point pixel{ToDevice(unit.x, scale), ToDevice(unit.y, scale)};
            OnMouseWheel(context, host, ToUnits(pixel, scale), 1, false);
            return context.displayMonth;
        };
        EXPECT_EQ(notchAt(OnGrid), 4);
        EXPECT_EQ(notchAt(OnTopGlass), 3);
    }
}

TEST_F(ScaleTest, CloseAndDayClicksAtScaleTwo) {
    EXPECT_THROW(ClickPixel(Point{OnClose.x * 2 + 1, OnClose.y * 2 + 1}, 2), ExitCalled);
    ClickPixel(Point{OnYearPrev.x * 2, OnYearPrev.y * 2}, 2);
    EXPECT_EQ(context.displayYear, 2017);
    // At the unit point itself, twice as far, nothing of scale 1 is hit.
    ClickPixel(Point{OnYearNext.x, OnYearNext.y}, 2);
    EXPECT_EQ(context.displayYear, 2017);
}

TEST(DisplayScale, WindowPlaceAndSize) {
    EXPECT_EQ(WindowPlace(1920, 1), (Point{1510, 30}));
    EXPECT_EQ(WindowPlace(1920, 2), (Point{1100, 60}));
    EXPECT_EQ(WindowPlace(2560, 1.5), (Point{1945, 45}));
    EXPECT_EQ(WindowPlace(300, 1), (Point{0, 30}));  // a screen narrower than the place
    EXPECT_EQ(DeviceFrameWidth(1.5), 495);
    EXPECT_EQ(DeviceFrameHeight(1.5), 683);  // 682.5 rounds up
    EXPECT_EQ(DeviceFrameWidth(2), 660);
    EXPECT_EQ(DeviceFrameHeight(2), 910);
}

TEST(DisplayScale, ParsesOnlyNumbersFromOneToFour) {
    struct Case {
        std::string_view text;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {"1", 1},       {"4", 4},        {"1.5", 1.5},      {"2.25", 2.25},   {"3.", 3},
        {"0.99", {}},   {"4.01", {}},    {"0", {}},         {"", {}},         {".", {}},
        {"-2", {}},     {"+2", {}},      {"2e0", {}},       {"inf", {}},      {"nan", {}},
        {"1.5.1", {}},  {" 2", {}},      {"2x", {}},        {"1,5", {}},      {"00000000000000002", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseScale(c.text), c.scale) << c.text;
}

TEST(DisplayScale, OptionBeforeEnvironment) {
    EXPECT_EQ(ChooseScale(std::nullopt, nullptr).scale, std::nullopt);
    EXPECT_EQ(ChooseScale(std::nullopt, "1.5").scale, 1.5);
    EXPECT_EQ(ChooseScale("2", "1.5").scale, 2);
    EXPECT_EQ(ChooseScale("3", "bad").scale, 3);  // the option wins; the variable is not read

    struct Bad {
        std::optional<std::string_view> given;
        const char* environment;
        std::string_view error;
    };
    const Bad bad[] = {
        {"0.5", nullptr, "bad scale '0.5'; expected a number from 1 to 4, such as 1.5 or 2"},
        {"", nullptr, "bad scale ''; expected a number from 1 to 4, such as 1.5 or 2"},
        {std::nullopt, "abc", "bad VESHTAR_SCALE 'abc'; expected a number from 1 to 4, such as 1.5 or 2"},
        {std::nullopt, "2\n", "bad VESHTAR_SCALE '2?'; expected a number from 1 to 4, such as 1.5 or 2"},
    };
    for (const Bad& c : bad) EXPECT_EQ(English(ChooseScale(c.given, c.environment).error), c.error);
}

TEST(DisplayScale, FromDotsPerInch) {
    EXPECT_EQ(ScaleFromDpi(96), 1);
    EXPECT_EQ(ScaleFromDpi(144), 1.5);
    EXPECT_EQ(ScaleFromDpi(192), 2);
    EXPECT_EQ(ScaleFromDpi(72), 1);   // below 96: the frame is never drawn smaller
    EXPECT_EQ(ScaleFromDpi(960), 4);
    EXPECT_EQ(ScaleFromDpi(0), 1);
}

}  // namespace
