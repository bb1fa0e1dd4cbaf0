// The core's UTF-16 texts on their way out: UTF-8 bytes and terminal display width.
#pragma once
#include <string>
#include <string_view>

// Appends text as UTF-8; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view text);

// Writes text as UTF-8 at p, which has room for three bytes per UTF-16 unit (no
// unit takes more; a surrogate pair takes four for its two), and returns the end.
char* PutUtf8(char* p, std::u16string_view text);

// Columns that text takes in a terminal: East Asian wide characters (the Chinese
// characters, full-width forms) take two, everything else one.
int DisplayWidth(std::u16string_view text);
