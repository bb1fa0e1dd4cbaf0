#include "platform/posix/remembered_settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/launch/translation.h"
#include "platform/posix/settings_file.h"

std::optional<WidgetSettings> RememberedSettings::Load() {
    if (path.empty()) return std::nullopt;
    const SettingsFileRead file = ReadSettingsFile(path);
    if (file.error != 0) {
        leftAlone = true;
        TellOnce(Format(Translated("cannot read %s: %s; the defaults are used and the file is left as it is"),
                        {path, std::strerror(file.error)}));
    }
    if (!file.found || file.error != 0) return std::nullopt;
    const SettingsRead read = ParseSettings(file.text);
    if (const Message warning = SettingsWarning(path, read); !warning.Empty())
        std::fprintf(stderr, "veshtar-widget: %s\n", TranslatedMessage(warning).c_str());
    return read.settings;
}

bool RememberedSettings::Save(std::string_view text) {
    if (leftAlone) return true;
    if (path.empty()) {
        leftAlone = true;
        TellOnce(std::string(
            Translated("cannot save the settings: no HOME for ~/.config/veshtar; the widget goes on without them")));
        return true;
    }
    if (IsReadOnlyFile(path)) {
        leftAlone = true;
        TellOnce(Format(Translated("%s is read-only: the settings of this run are not saved in it"), {path}));
        return true;
    }
    const int error = WriteSettingsFile(path, text);
    if (error == 0) return true;
    TellOnce(Format(Translated("cannot save the settings to %s: %s; the widget goes on and tries again"),
                    {path, std::strerror(error)}));
    return false;
}

void RememberedSettings::TellOnce(const std::string& line) {
    if (told) return;
    told = true;
    std::fprintf(stderr, "veshtar-widget: %s\n", line.c_str());
}
