// The tick that changes only the clock: the platform puts the new time into the frame it
// shows instead of building the frame anew. That is sound only while every other change
// of the state asks for a whole frame; so after each kind of change, served as the
// platforms serve their requests, a clock tick must leave the frame a whole build gives.
#include <gtest/gtest.h>

#include <utility>

#include "widget/frame_keeper.h"
#include "widget/input/input.h"
#include "widget/month_layout.h"
#include "widget/timers.h"
#include "tests/widget/widget_fixture.h"

namespace {

// A host that keeps what was asked as the windows do: a whole frame wins over a clock's.
class ServingHost : public FakeHost {
public:
    bool pending = false;
    bool clockOnly = false;
    int clockFrames = 0;

    void RequestFrame() override {
        FakeHost::RequestFrame();
        pending = true;
        clockOnly = false;
    }
    void RequestClockFrame() override {
        ++clockFrames;
        if (!pending) clockOnly = true;
        pending = true;
    }
};

class ClockFrameTest : public ::testing::Test {
public:
    ServingHost host;
    AppContext context;
    RecordingCanvas canvas;
    FrameKeeper keeper;
    int clockTicksServed = 0;  // by putting the clock's text into the frame kept

    void SetUp() override { Start(); }

    // The widget as started, its first frame shown.
    void Start() {
        host = ServingHost{};
        ConstructAppContext(context, host.now, 1920);
        keeper.LosePicture();
        clockTicksServed = 0;
        host.RequestFrame();
        Serve();
    }

    // What a platform's loop does once a handler has returned.
    void Serve() {
        if (!std::exchange(host.pending, false)) return;
        if (std::exchange(host.clockOnly, false) && keeper.TickClock(context, canvas)) {
            ++clockTicksServed;
            return;
        }
        keeper.Keep(BuildFrame(context, canvas), canvas);
    }

    void TickAt(LocalTime now) {
        host.now = now;
        OnTimer(context, host, ClockTimerId);
        Serve();
    }
    // The next second, within the minute the widget starts in.
    void TickClock() {
        LocalTime next = host.now;
        ++next.second;
        TickAt(next);
    }

    Point OnDay(uint16_t day) const {
        const Rect cell = CellRectOf(DisplayedMonthGrid(context), day);
        return Point{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }

    bool ShowsTheState() { return keeper.Shown().ops == BuildFrame(context, canvas).ops; }
};

TEST_F(ClockFrameTest, AnIdleTickReplacesOnlyTheClocksText) {
    TickClock();
    TickClock();
    EXPECT_EQ(clockTicksServed, 2);
    EXPECT_TRUE(ShowsTheState());
    const auto* clock = std::get_if<TextOp>(&keeper.Shown().ops[keeper.Shown().clock]);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->text, u"10:20:32");
}

TEST_F(ClockFrameTest, ATickAfterAnyChangeShowsTheWholeState) {
    struct Change {
        const char* what;
        void (*apply)(ClockFrameTest&);
    };
    const Change changes[] = {
        {"the pointer on a button", [](ClockFrameTest& t) { OnMouseMove(t.context, t.host, OnMonthNext); }},
        {"the pointer gone", [](ClockFrameTest& t) {
             OnMouseMove(t.context, t.host, OnClose);
             t.Serve();
             OnPointerLeave(t.context, t.host);
         }},
        {"a button held", [](ClockFrameTest& t) { OnButtonDown(t.context, t.host, OnMonthNext); }},
        {"a button clicked", [](ClockFrameTest& t) {
             OnButtonDown(t.context, t.host, OnMonthNext);
             t.Serve();
             OnButtonUp(t.context, t.host, OnMonthNext);
         }},
        {"the wheel over the grid", [](ClockFrameTest& t) { OnMouseWheel(t.context, t.host, t.OnDay(12), 1, false); }},
        {"a day chosen", [](ClockFrameTest& t) {
             OnButtonDown(t.context, t.host, t.OnDay(12));
             t.Serve();
             OnButtonUp(t.context, t.host, t.OnDay(12));
         }},
        {"a key", [](ClockFrameTest& t) { OnKeyDown(t.context, t.host, NavigationKey::pageDown); }},
        {"a day's tooltip", [](ClockFrameTest& t) {
             OnMouseMove(t.context, t.host, t.OnDay(5));
             t.Serve();
             OnTimer(t.context, t.host, TooltipTimerId);
         }},
        {"the menu open", [](ClockFrameTest& t) { OpenMenu(t.context, t.host, t.OnDay(12)); }},
        {"the menu's item under the pointer", [](ClockFrameTest& t) {
             OpenMenu(t.context, t.host, Point{20, 100});
             t.Serve();
             MenuPointerMoved(t.context, t.host, Point{40, 110});
         }},
        {"the link caption's turn", [](ClockFrameTest& t) {
             for (int i = 0; i < 4; ++i) t.TickClock();
         }},
        {"midnight", [](ClockFrameTest& t) { t.TickAt(LocalTime{2018, 4, 1, 0, 0, 0}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Start();
        change.apply(*this);
        Serve();
        TickClock();
        EXPECT_TRUE(ShowsTheState());
        TickClock();
        EXPECT_TRUE(ShowsTheState());
    }
}

TEST_F(ClockFrameTest, ATickWithoutAFrameKeptBuildsItWhole) {
    keeper.LosePicture();
    TickClock();
    EXPECT_EQ(clockTicksServed, 0);
    EXPECT_TRUE(ShowsTheState());
}

}  // namespace
