# Writes a C++ source that holds each skin image's PNG file as a byte array and
# SkinPngBytes, which hands them out by image id.
# Run with -DIMAGES="Id;file;Id;file..." -DSOURCE_DIR=<res> -DOUTPUT=<file.cpp>.

string(REPEAT "0x..," 16 sixteen_bytes)  # CMake's regular expressions have no {n}
set(arrays "")
set(cases "")
list(LENGTH IMAGES count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET IMAGES ${i} id)
  list(GET IMAGES ${j} file)
  file(READ ${SOURCE_DIR}/${file}.png hex HEX)
  # Sixteen bytes to a line, each as 0xNN.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "// ${file}.png\nconstexpr unsigned char ${id}Png[] = {\n    ${bytes}\n};\n\n")
  string(APPEND cases "    case ${id}: return ${id}Png;\n")
endforeach()

file(WRITE ${OUTPUT} "// Generated from res/*.png by res/embed_png.cmake; do not edit.
#include \"res/skin_png.h\"
#include \"ui/skin_element.h\"

namespace {

${arrays}}  // namespace

std::span<const unsigned char> SkinPngBytes(int id) {
    switch (id) {
${cases}    default: return {};
    }
}
")
