#include "platform/posix/remembered_settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/posix/settings_file.h"

std::optional<WidgetSettings> LoadRememberedSettings(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const SettingsFileRead file = ReadSettingsFile(path);
    if (file.error != 0)
        std::fprintf(stderr, "veshtar-widget: cannot read %s: %s; the defaults are used\n", path.c_str(),
                     std::strerror(file.error));
    if (!file.found) return std::nullopt;
    const SettingsRead read = ParseSettings(file.text);
    if (const std::string warning = SettingsWarning(path, read); !warning.empty())
        std::fprintf(stderr, "veshtar-widget: %s\n", warning.c_str());
    return read.settings;
}

void SettingsSaver::Save(std::string_view text) {
    const int error = path.empty() ? ENOENT : WriteSettingsFile(path, text);
    if (error == 0 || failureTold) return;
    failureTold = true;
    std::fprintf(stderr, "veshtar-widget: cannot save the settings to %s: %s; the widget goes on without them\n",
                 path.empty() ? "~/.config/veshtar (no HOME)" : path.c_str(), std::strerror(error));
}
