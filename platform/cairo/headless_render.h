// Rendering without a window: a host with a fixed clock and the embedded skin, one
// frame of a context onto a Cairo surface, and that frame written as a PNG.
#pragma once
#include <cairo.h>

#include <string>

#include "ui/host.h"

struct AppContext;

// The window services for a frame drawn off screen: the clock stands still at `now`,
// the screen is `screenWidth` wide, the skin comes from the embedded PNGs, and every
// window request is ignored.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(LocalTime clock, int32_t screenWidth = 1920) : now(clock), screen(screenWidth) {}

    void Invalidate(Rect) override {}
    void RenderNow() override {}
    void SetHandCursor() override {}
    void StartRepeatTimer() override {}
    void StopRepeatTimer() override {}
    void CapturePointer() override {}
    void ReleasePointer() override {}
    void OpenAddress(std::u16string_view) override {}
    void BeginWindowMove() override {}
    [[noreturn]] void ExitNow(int code) override;
    LocalTime Now() override { return now; }
    int32_t ScreenWidth() override { return screen; }
    SkinImage* LoadPngResource(int id) override;

    LocalTime now;
    int32_t screen;
};

// Starts the context as the window's start-up does, with the headless host: start
// values and the clock's date and time, then the skin.
void ConstructHeadlessContext(AppContext& context, HeadlessHost& host);

// Clears the target (a 330 x 455 ARGB32 image surface) and draws one whole frame of
// the context on it, exactly as the window shows it.
void RenderContextFrame(AppContext& context, cairo_surface_t* target);

// The frame as a PNG with straight (not premultiplied) alpha; empty if encoding failed.
std::string EncodeFramePng(cairo_surface_t* frame);
