// Text for a Windows console: the console shows UTF-16 whatever its code page (936 on a
// Chinese system), so UTF-8 bytes written to it as they are would come out garbled.
#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

// Writes UTF-8 text to file when file is a Windows console, as UTF-16 through the
// console's wide output, so that Chinese text arrives intact whatever the console's
// code page. Returns the bytes written (an incomplete sequence at the end is left for
// the next call), or nothing when file is no console (always, off Windows): the
// caller then writes the bytes themselves.
std::optional<size_t> WriteConsoleText(std::FILE* file, std::string_view utf8);
