// Rendering without a window: a host with a fixed clock, one frame of a context onto a
// Cairo surface, and that frame written as a PNG.
#pragma once
#include <cairo.h>

#include <string>

#include "widget/host.h"

struct AppContext;

// The window services for a frame drawn off screen, for the input handlers that set
// up a state to draw (the menu opened): the clock stands still at `now`, and every
// window request is ignored.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(LocalTime clock) : now(clock) {}

    void RequestFrame() override {}
    void SetHandCursor() override {}
    void StartRepeatTimer() override {}
    void StopRepeatTimer() override {}
    void StartTooltipTimer() override {}
    void StopTooltipTimer() override {}
    void StartMenuTimer() override {}
    void StopMenuTimer() override {}
    void CapturePointer() override {}
    void ReleasePointer() override {}
    void OpenAddress(std::u16string_view) override {}
    void BeginWindowMove() override {}
    [[noreturn]] void ExitNow(int code) override;
    LocalTime Now() override { return now; }
    bool SaveSettings(std::string_view) override { return true; }
    Point MoveToStartPlace() override { return Point{0, 0}; }
    bool StartsAtLogin() override { return false; }
    void SetStartAtLogin(bool) override {}
    void ShowNotification(const Notification&) override {}

    LocalTime now;
};

// Clears the target (an ARGB32 image surface from CreateFrameSurface(scale)) and draws
// one whole frame of the context on it at the display scale, exactly as the window
// shows it, with one canvas kept for the process (made again for another scale).
void RenderContextFrame(const AppContext& context, cairo_surface_t* target, double scale = 1);

// Lays the frame over a desktop: an opaque colour (0xRRGGBB), or a picture whose top
// left corner lies under the frame's. Where the picture does not reach, the frame
// stays as it is.
void LayOverColour(cairo_surface_t* frame, uint32_t rgb);
void LayOverPicture(cairo_surface_t* frame, cairo_surface_t* picture);

// The frame as a PNG with straight (not premultiplied) alpha; empty if encoding failed.
std::string EncodeFramePng(cairo_surface_t* frame);
