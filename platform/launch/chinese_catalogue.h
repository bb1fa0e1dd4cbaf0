// The Chinese message catalogue, po/zh_CN.po as msgfmt compiles it, built into the
// Windows programs (platform/launch/embed_catalogue.cmake).
#pragma once
#include <string_view>

std::string_view ChineseCatalogue();
