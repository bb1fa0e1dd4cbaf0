// The widget window's services on Windows: each Host call maps to one or two Win32 calls.
#pragma once
#include "platform/win32/gdiplus_api.h"
#include "platform/win32/skin_image.h"
#include "ui/host.h"

struct AppContext;

class Win32Host final : public Host {
public:
    explicit Win32Host(HINSTANCE instance) : instance(instance) {}

    void Invalidate(Rect area) override;
    void RenderNow() override;
    void SetHandCursor() override;
    void StartRepeatTimer() override;
    void StopRepeatTimer() override;
    void CapturePointer() override;
    void ReleasePointer() override;
    void OpenAddress(std::u16string_view address) override;
    void BeginWindowMove() override;
    [[noreturn]] void ExitNow(int code) override;
    LocalTime Now() override;
    int32_t ScreenWidth() override;

    HINSTANCE instance;             // the program's module: its resources and its window class
    HWND window = nullptr;          // set when the window is created
    AppContext* context = nullptr;  // the record that every frame is rendered from
    SkinPictures pictures{};        // decoded once at start
};
