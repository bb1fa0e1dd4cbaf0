// The columns a text takes in a terminal.
#pragma once
#include <string_view>

// East Asian wide characters (the Chinese characters, full-width forms) take two
// columns, everything else one.
int DisplayWidth(std::u16string_view text);
