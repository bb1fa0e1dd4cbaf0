# Writes a C++ source that holds a message catalogue (a .mo file) as a byte array,
# returned by ChineseCatalogue(). Run with -DCATALOGUE=<file.mo> -DOUTPUT=<file.cpp>.

file(READ ${CATALOGUE} hex HEX)
string(REPEAT "\\\\x.." 16 sixteen_bytes)  # CMake's regular expressions have no {n}
# Sixteen bytes to a line, each as \xNN in a string literal.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
string(REGEX REPLACE "(${sixteen_bytes})" "\\1\"\n    \"" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from po/zh_CN.po by msgfmt and platform/launch/embed_catalogue.cmake; do not edit.
#include \"platform/launch/chinese_catalogue.h\"

namespace {

constexpr char Catalogue[] =
    \"${bytes}\";

}  // namespace

std::string_view ChineseCatalogue() { return {Catalogue, sizeof Catalogue - 1}; }
")
