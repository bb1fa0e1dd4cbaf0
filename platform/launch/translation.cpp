#include "platform/launch/translation.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/launch/chinese_catalogue.h"
#include "platform/launch/message_catalogue.h"
#else
#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <climits>
#include <filesystem>
#endif

namespace {

constexpr const char* Domain = "veshtar";

#ifdef _WIN32
bool ChineseInterface() {
    static const bool chinese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE;
    return chinese;
}

// english in the user's language from the catalogue built in; english itself when the
// interface is not Chinese or the catalogue lacks it.
std::string_view FromCatalogue(std::string_view english) {
    if (!ChineseInterface()) return english;
    return LookUpMessage(ChineseCatalogue(), english).value_or(english);
}
#else
// The catalogues' folder: locale beside the running program (a build tree), else
// share/locale of the installation the program lies in, found from the program's own
// place since the package may install elsewhere than the build was told
// (/usr/bin/veshtar and /usr/libexec/veshtar/veshtar-render read /usr/share/locale).
std::string CatalogueFolder() {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        const std::filesystem::path folder = std::filesystem::path(std::string(self, size_t(n))).parent_path();
        for (const std::filesystem::path& candidate :
             {folder / "locale", folder.parent_path() / VESHTAR_LOCALE_DIR,
              folder.parent_path().parent_path() / VESHTAR_LOCALE_DIR}) {
            std::error_code error;
            if (std::filesystem::is_directory(candidate, error)) return candidate.string();
        }
    }
    return "/usr/" VESHTAR_LOCALE_DIR;
}
#endif

}  // namespace

void StartTranslation() {
#ifndef _WIN32
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(Domain, CatalogueFolder().c_str());
    bind_textdomain_codeset(Domain, "UTF-8");  // the programs write UTF-8 whatever the locale
    // strerror's reasons come in the language of the messages too, from the C library's
    // catalogue: in UTF-8 as well, not as '?' for the C character type the programs keep.
    bind_textdomain_codeset("libc", "UTF-8");
    textdomain(Domain);
#endif
}

std::string_view Translated(const char* english) {
#ifdef _WIN32
    return FromCatalogue(english);
#else
    return dgettext(Domain, english);
#endif
}

std::string TranslatedText(std::string_view english) {
#ifdef _WIN32
    return std::string(FromCatalogue(english));
#else
    const std::string key(english);
    return dgettext(Domain, key.c_str());  // copied before key goes
#endif
}

std::string_view InUserLanguage(const Bilingual& text) {
#ifdef _WIN32
    return ChineseInterface() && !text.chinese.empty() ? text.chinese : text.english;
#else
    // The catalogue is made from the tables, so that gettext knows each English text.
    const std::string key(text.english);
    const char* found = dgettext(Domain, key.c_str());
    return found == key.c_str() ? text.english : std::string_view(found);
#endif
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return Filled(pattern, values);
}

std::string TranslatedMessage(const Message& message) {
    std::string text;
    for (const Message::Piece& piece : message.pieces) text += Filled(TranslatedText(piece.pattern), piece.values);
    return text;
}
