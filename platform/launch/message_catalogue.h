// Looking a message up in a catalogue as msgfmt writes it (a GNU .mo file): the Windows
// programs carry the Chinese catalogue compiled in and read it here, as they have no
// gettext.
#pragma once
#include <optional>
#include <string_view>

// The translation of english in catalogue, the bytes of a .mo file made on a
// little-endian machine; nothing when the catalogue lacks it, or is not one. The text
// returned lies in catalogue and is followed there by a NUL.
std::optional<std::string_view> LookUpMessage(std::string_view catalogue, std::string_view english);
