// Where the layer surface sits: anchored to the output's top right corner, placed by
// its margins from those two edges, in the output's logical pixels. A move changes the
// margins, kept so that the whole surface stays on the output. The settings keep the
// place as the surface's top left on the output, as they keep an X11 window's.
#pragma once
#include <cstdint>

#include "widget/geometry.h"

struct LayerMargins {
    int32_t top = 30;
    int32_t right = 80;   // the X11 window's place: 330 wide at screen width - 410
    bool operator==(const LayerMargins&) const = default;
};

// The margins after the pointer moved by (dx, dy) since the move began at `start`,
// held within the output (an output smaller than the frame keeps it at the corner).
// An output of unknown size (0) does not limit the move.
LayerMargins DraggedMargins(LayerMargins start, int32_t dx, int32_t dy, int32_t outputWidth, int32_t outputHeight);

// The surface's top left on an output `outputWidth` wide, and the margins that put it there.
Point PlaceOfMargins(LayerMargins margins, int32_t outputWidth);
LayerMargins MarginsOfPlace(Point place, int32_t outputWidth);
