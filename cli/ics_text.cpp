#include "cli/ics_text.h"

namespace {

constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void AppendIcsText(std::string& out, std::string_view text) {
    size_t plain = 0;  // the run of bytes before the next special one, copied whole
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' && c != ';' && c != ',' && c != '\n') continue;
        out.append(text.substr(plain, i - plain));
        out += '\\';
        out += c == '\n' ? 'n' : c;
        plain = i + 1;
    }
    out.append(text.substr(plain));
}

void AppendFoldedLine(std::string& out, std::string_view line) {
    size_t room = MaxIcsLineOctets;
    while (line.size() > room) {
        size_t cut = room;
        while (IsUtf8Continuation(line[cut])) --cut;  // a character takes at most four octets
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = MaxIcsLineOctets - 1;  // the leading space takes one
    }
    out.append(line);
    out += "\r\n";
}
