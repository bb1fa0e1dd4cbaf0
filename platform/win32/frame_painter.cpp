#include "platform/win32/frame_painter.h"

#include "widget/display_scale.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"

void FramePainter::Present(const AppContext& context, HWND window, bool clockOnly) {
    const FrameSurface& surface = canvas_.Surface();
    const auto shown = [&](Rect damage) {
        return Show(window, Intersection(ToDevice(damage, canvas_.Scale()), Rect{0, 0, surface.width, surface.height}));
    };
    if (const std::optional<Rect> tick = clockOnly ? keeper_.TickClock(context, canvas_) : std::nullopt) {
        if (IsEmpty(*tick)) return;
        canvas_.Paint(keeper_.Shown(), keeper_.ClockStack(), *tick);
        if (!shown(*tick)) keeper_.LosePicture();
        return;
    }
    DrawList next = BuildFrame(context, canvas_);
    const Rect damage = keeper_.DamageOf(next, canvas_);
    if (IsEmpty(damage)) return;
    canvas_.Paint(next, damage);
    if (shown(damage))
        keeper_.Keep(std::move(next), canvas_);
    else
        keeper_.LosePicture();
}

void FramePainter::Prepare(const AppContext& context) {
    canvas_.Paint(BuildFrame(context, canvas_), WholeFrame);
}

bool FramePainter::Show(HWND window, Rect area) {
    SIZE size{canvas_.Surface().width, canvas_.Surface().height};
    POINT origin{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    RECT dirty{area.left, area.top, area.right, area.bottom};
    UPDATELAYEREDWINDOWINFO update{};
    update.cbSize = sizeof update;
    update.psize = &size;  // no new position: the window stays where it is
    update.hdcSrc = canvas_.Surface().memoryDc;
    update.pptSrc = &origin;
    update.pblend = &blend;
    update.dwFlags = ULW_ALPHA;
    update.prcDirty = &dirty;
    return UpdateLayeredWindowIndirect(window, &update) != FALSE;
}
