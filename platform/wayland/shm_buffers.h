// The two frame buffers in one shared-memory pool: a frame is drawn into a buffer that
// the compositor does not hold, while it may still read the other one. Each commit is
// answered by a release a moment later: of this buffer once the compositor has copied
// it, or of the one before where it reads shared memory in place (wlroots' software
// renderer). The loop wakes for it, since the release comes on the connection that
// also brings the input and a buffer is known to be free only by being told.
#pragma once
#include <wayland-client.h>

#include <cstdint>

#include "widget/geometry.h"

struct FrameBuffer {
    wl_buffer* buffer = nullptr;
    uint32_t* pixels = nullptr;  // premultiplied ARGB32, as Cairo draws and wl_shm reads
    bool held = false;           // attached and not yet released by the compositor
    Rect stale{0, 0, 0, 0};      // where it lags behind the frame last built, in pixels
};

struct FrameBuffers {
    FrameBuffer slots[2];
    void* memory = nullptr;
    size_t size = 0;
    int stride = 0;
    int width = 0;
    int height = 0;
};

// Two buffers of width x height pixels; false if the memory cannot be had.
bool CreateFrameBuffers(FrameBuffers& buffers, wl_shm* shm, int width, int height);
// A buffer the compositor does not hold, or null when it holds both.
FrameBuffer* FreeFrameBuffer(FrameBuffers& buffers);
void DestroyFrameBuffers(FrameBuffers& buffers);
