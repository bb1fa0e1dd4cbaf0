// What a Wayland session offers the widget.
#pragma once

enum class WaylandStatus {
    NotSet,        // WAYLAND_DISPLAY is not set
    NoAnswer,      // no compositor answers on it
    NoLayerShell,  // the compositor offers no layer-shell (GNOME's mutter)
    LayerShell,    // the widget can run there as a layer surface
};
