#include "platform/wayland/shm_buffers.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

void OnRelease(void* data, wl_buffer*) {
    static_cast<FrameBuffer*>(data)->held = false;
}

const wl_buffer_listener BufferListener = {OnRelease};

}  // namespace

bool CreateFrameBuffers(FrameBuffers& buffers, wl_shm* shm, int width, int height) {
    buffers.width = width;
    buffers.height = height;
    buffers.stride = width * 4;
    const size_t one = static_cast<size_t>(buffers.stride) * height;
    buffers.size = 2 * one;
    int fd = memfd_create("veshtar-frames", MFD_CLOEXEC);
    if (fd < 0) return false;
    if (ftruncate(fd, static_cast<off_t>(buffers.size)) != 0) {
        close(fd);
        return false;
    }
    void* memory = mmap(nullptr, buffers.size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return false;
    }
    buffers.memory = memory;
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(buffers.size));
    for (int i = 0; i < 2; ++i) {
        FrameBuffer& slot = buffers.slots[i];
        slot.buffer = wl_shm_pool_create_buffer(pool, static_cast<int32_t>(i * one), width, height, buffers.stride,
                                                WL_SHM_FORMAT_ARGB8888);
        slot.pixels = reinterpret_cast<uint32_t*>(static_cast<char*>(memory) + i * one);
        slot.stale = Rect{0, 0, width, height};
        wl_buffer_add_listener(slot.buffer, &BufferListener, &slot);
    }
    wl_shm_pool_destroy(pool);  // the buffers keep the memory
    close(fd);
    return true;
}

FrameBuffer* FreeFrameBuffer(FrameBuffers& buffers) {
    for (FrameBuffer& slot : buffers.slots)
        if (slot.buffer && !slot.held) return &slot;
    return nullptr;
}

void DestroyFrameBuffers(FrameBuffers& buffers) {
    for (FrameBuffer& slot : buffers.slots) {
        if (slot.buffer) wl_buffer_destroy(slot.buffer);
        slot = FrameBuffer{};
    }
    if (buffers.memory) munmap(buffers.memory, buffers.size);
    buffers.memory = nullptr;
}
