// Reading a file named by the user whole, when it is a regular file of modest size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The file's bytes, read without blocking on a FIFO or a device; nothing when it is
// missing, unreadable, not a regular file, or larger than maxBytes.
std::optional<std::vector<uint8_t>> ReadRegularFile(const char* path, size_t maxBytes);
