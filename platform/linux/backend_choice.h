// Which window system the widget runs on: the command line's --backend, else what the
// session offers. Pure, so that every combination can be tested without a display.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/wayland/wayland_status.h"

enum class Backend { Wayland, X11 };

// The window system of --backend NAME: wayland or x11; none for any other name.
std::optional<Backend> BackendNamed(std::string_view name);

struct BackendChoice {
    std::optional<Backend> backend;  // none: the error says why, exit status 1
    std::string error;
};

// Wayland with layer-shell gets the native surface; everywhere else the X11 window,
// through Xwayland on a compositor without layer-shell. With neither a Wayland nor an
// X display the X11 side says that it cannot open the display. A forced backend that
// cannot run is an error.
BackendChoice ChooseBackend(std::optional<Backend> forced, WaylandStatus wayland, bool x11DisplaySet);
