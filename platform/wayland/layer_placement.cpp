#include "platform/wayland/layer_placement.h"

#include <algorithm>

LayerMargins DraggedMargins(LayerMargins start, int32_t dx, int32_t dy, int32_t outputWidth, int32_t outputHeight) {
    LayerMargins moved{start.top + dy, start.right - dx};
    moved.top = std::max(moved.top, 0);
    moved.right = std::max(moved.right, 0);
    if (outputHeight > 0) moved.top = std::min(moved.top, std::max(outputHeight - FrameHeight, 0));
    if (outputWidth > 0) moved.right = std::min(moved.right, std::max(outputWidth - FrameWidth, 0));
    return moved;
}

Point PlaceOfMargins(LayerMargins margins, int32_t outputWidth) {
    return Point{outputWidth - FrameWidth - margins.right, margins.top};
}

LayerMargins MarginsOfPlace(Point place, int32_t outputWidth) {
    return LayerMargins{place.y, outputWidth - FrameWidth - place.x};
}
