// The text rules of iCalendar (RFC 5545): TEXT values escaped, content lines folded
// at 75 octets and ended with CR LF.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The longest content line, in octets, not counting its CR LF.
inline constexpr size_t MaxIcsLineOctets = 75;

// Appends text (UTF-8) as a TEXT value: backslash, semicolon, comma and newline
// escaped. The texts written hold no other control characters.
void AppendIcsText(std::string& out, std::string_view text);

// Appends one unfolded content line (UTF-8, no line end) folded into lines of at most
// 75 octets, each ended with CR LF; a continuation line starts with one space. A fold
// never falls inside a UTF-8 character.
void AppendFoldedLine(std::string& out, std::string_view line);
