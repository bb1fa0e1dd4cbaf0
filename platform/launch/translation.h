// The programs' own words in the user's language: Chinese or English. On Linux through
// gettext and the catalogue installed for the text domain "veshtar"; on Windows by the
// user's UI language, from the catalogue compiled into the program (the same
// po/zh_CN.po) and the Chinese of the option tables. The almanac's own texts are
// Chinese in every language and never pass through here.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "calendar/message.h"
#include "platform/launch/option_table.h"

// Reads the user's language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
// and finds the catalogue: in a folder locale beside the program (a build tree), else
// in share/locale of the installation the program lies in. Touches only the category of messages, so that
// numbers and dates print as before.
void StartTranslation();

// english in the user's language; english itself when the catalogue lacks it.
std::string_view Translated(const char* english);

// english, which need not end in a NUL, in the user's language, as a copy.
std::string TranslatedText(std::string_view english);

// text in the user's language.
std::string_view InUserLanguage(const Bilingual& text);

// pattern with each "%s" replaced by the next of values, in order.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

// message in the user's language: each piece's pattern translated, then its values filled in.
std::string TranslatedMessage(const Message& message);
