#include "platform/posix/posix_host.h"

#include <cstdio>

#include "platform/launch/autostart.h"

bool PosixHost::StartsAtLogin() {
    return AutostartEnabled();
}

void PosixHost::SetStartAtLogin(bool on) {
    const std::string failure = on ? EnableAutostart() : DisableAutostart();
    if (!failure.empty()) std::fprintf(stderr, "veshtar-widget: %s\n", failure.c_str());
}
